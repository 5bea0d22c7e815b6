// The textbook scan beside the code's: what it compares at a position, its
// bound, and where the code first does otherwise than it.
#ifndef SZOKERESO_TANKONYV_H
#define SZOKERESO_TANKONYV_H

#include <cstdint>
#include <string>

namespace kovetes {

struct Nyomkovetes;

// The textbook scan at position i: how many comparisons, and whether all
// matched.
struct Proba {
    std::int64_t c = 0;
    bool egyezik = false;
};
Proba TankonyviProba(const std::string& s, const std::string& p, std::int64_t i);

// The most comparisons the scan can make: (n - m + 1) * m, and 0 when the
// word is longer than the text.
std::int64_t Korlat(std::int64_t n, std::int64_t m);

// Once the code's scan has ended (vegig: it was not stopped), how it differs
// from the textbook scan, and what the textbook does where it first differs.
void Tankonyvhoz(const std::string& s, const std::string& p, bool vegig, Nyomkovetes& nyom);

} // namespace kovetes

#endif
