// The bounds that stop a scan that cannot end, in the searches the recorder
// does not trace as in the one it does.
#include "rogzito.h"

#include <algorithm>
#include <cstdint>

namespace kovetes::belso {

namespace {

// The textbook reads each string once a comparison: four times that much in
// one call is a loop that does not move on.
std::int64_t OlvasasKorlat()
{
    return 4 * r.m + 8;
}

} // namespace

// A read of the traced search, recorded in full: counted in its call or
// outside one, and the search stopped where it cannot end.
void OlvasasSzamol()
{
    if (r.hivasban) {
        if (++r.olvasasok > OlvasasKorlat()) {
            throw Elszabadult{{Megallas::Olvasasok, r.olvasasok - 1, r.i, r.m, 0, 0}};
        }
    } else if (++r.kivuli_olvasasok > 2 * (r.n + 2) * (r.m + 2) + 16) {
        throw Elszabadult{{Megallas::Kivul, r.kivuli_olvasasok - 1, 0, 0, 0, 0}};
    }
}

// A read of a search that is not traced: stopped where it cannot end.
void RejtettOlvasas()
{
    if (r.feladat_melyseg == 0) {
        return;
    }
    const std::int64_t hossz = std::max(r.n, r.m);
    ++r.rejtett.olvasasok;
    if (r.rejtett.hivasban && r.rejtett.olvasasok > 4 * hossz + 8) {
        throw Elszabadult{
            {Megallas::Olvasasok, r.rejtett.olvasasok - 1, r.rejtett.i, 0, 0, r.feladat_hivasok}};
    }
    if (!r.rejtett.hivasban && r.rejtett.olvasasok > 2 * (hossz + 2) * (hossz + 2) + 16) {
        throw Elszabadult{{Megallas::Kivul, r.rejtett.olvasasok - 1, 0, 0, 0, r.feladat_hivasok}};
    }
}

// A call of Egyezik in a search that is not traced: counted, and the search
// stopped where it cannot end.
void RejtettHivas(std::int64_t i)
{
    if (r.feladat_melyseg == 0) {
        return;
    }
    r.rejtett.hivasban = true;
    r.rejtett.olvasasok = 0;
    r.rejtett.i = i;
    const std::int64_t hossz = std::max(r.n, r.m);
    if (++r.rejtett.hivasok > hossz + 2) {
        throw Elszabadult{{Megallas::Hivasok, r.rejtett.hivasok - 1, 0, 0, 0, r.feladat_hivasok}};
    }
}

void RejtettVege()
{
    r.rejtett.hivasban = false;
}

} // namespace kovetes::belso
