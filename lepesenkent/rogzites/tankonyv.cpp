#include "tankonyv.h"

#include "kovetes.h"

namespace kovetes {

std::int64_t Korlat(std::int64_t n, std::int64_t m)
{
    return n - m + 1 > 0 ? (n - m + 1) * m : 0;
}

Proba TankonyviProba(const std::string& s, const std::string& p, std::int64_t i)
{
    Proba x;
    bool l = true;
    std::int64_t j = 0;
    const auto m = static_cast<std::int64_t>(p.size());
    while (l && j < m) {
        l = s[static_cast<std::size_t>(i + j)] == p[static_cast<std::size_t>(j)];
        ++j;
    }
    x.c = j;
    x.egyezik = l;
    return x;
}

namespace {

// The textbook scan's verdict, and where it finds the word.
void TankonyviFeladat(const std::string& s, const std::string& p, Tankonyv& t)
{
    const auto n = static_cast<std::int64_t>(s.size());
    const auto m = static_cast<std::int64_t>(p.size());
    bool l = false;
    std::int64_t i = 0;
    while (!l && i <= n - m) {
        l = TankonyviProba(s, p, i).egyezik;
        ++i;
    }
    t.l = l;
    t.hol = l ? i - 1 : -1;
}

} // namespace

// How the code differs from the textbook scan, once it has ended, and what
// the textbook does where it first differs.
void Tankonyvhoz(const std::string& s, const std::string& p, bool vegig, Nyomkovetes& nyom)
{
    Tankonyv& t = nyom.tankonyv;
    t.m = static_cast<std::int64_t>(p.size());
    // Reads unseen: nothing to hold against the textbook.
    const bool lathato = nyom.forditas.szint != Szint::Nem && nyom.kiirt_sor == 0;
    if (!lathato) {
        t.elteres = Elteres::Nincs;
    }
    // Positions worked out from comparisons: where none was compared (an
    // empty word), the positions tried are not seen either, and nothing is
    // held against them.
    const bool poziciok_latszanak =
        nyom.forditas.szint == Szint::Teljes || (!p.empty() && nyom.osszes_pozicio > 0);
    if (vegig && lathato && poziciok_latszanak && t.elteres == Elteres::Nincs) {
        if (!gyors.tankonyv_kesz) {
            t.elteres = Elteres::Kevesebb;
            t.k = gyors.tk;
        } else if (nyom.valaszolt && nyom.l != gyors.tankonyv_talalt) {
            t.elteres = Elteres::Valasz;
        }
    }
    if (t.elteres == Elteres::Nincs) {
        return;
    }
    TankonyviFeladat(s, p, t);
    if (t.elteres == Elteres::Mashol || t.elteres == Elteres::Kevesebb) {
        t.i = t.elteres == Elteres::Mashol ? gyors.tk : t.k;
        const Proba x = TankonyviProba(s, p, t.i);
        t.c = x.c;
        t.egyezik = x.egyezik;
    }
}

} // namespace kovetes
