// The scan made visible: every start position that the search tries, what it
// compared there, and how many comparisons it made in all.
#ifndef SZOKERESO_LEPESEK_H
#define SZOKERESO_LEPESEK_H

#include <cstdint>
#include <iosfwd>
#include <string>

struct Osszesites {
    std::int64_t poziciok = 0;          // start positions tried
    std::int64_t osszehasonlitasok = 0; // character comparisons made
    bool l = false;                     // the word was found
    std::int64_t hol = -1;              // where it was found; -1: nowhere
};

// How many start positions are shown in full before the rest are summed up
// in one line; the last one tried is always shown.
constexpr std::int64_t RESZLETES = 30;

// Scans as Feladat and Egyezik do, position by position, and writes each
// step to ki. Both lengths must fit in an int, as for the search itself.
Osszesites Lepesenkent(std::string& s, std::string& p, std::ostream& ki);

// The most comparisons the scan can make: (n - m + 1) * m, and 0 when the
// word is longer than the text.
std::int64_t Korlat(std::int64_t n, std::int64_t m);

#endif
