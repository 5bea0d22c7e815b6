// The fast path: calls that do what the textbook scan does are taken read
// by read with nothing kept (kovetett.h), and become steps only where the
// recorder needs them.
#include "rogzito.h"

#include <cstdint>
#include <numeric>
#include <utility>

namespace kovetes {

Gyors gyors;

namespace {

// The last position, when it was recorded fast: enough to tell its steps,
// which were the textbook's.
struct GyorsHivas {
    std::int64_t i = 0;
    std::int64_t sorszam = 0;
    unsigned hivas = 0;
    std::int64_t elotte = 0;
    std::int64_t c = 0;
    bool eredmeny = false;
    Honnan elso = Honnan::Szoveg;
    unsigned sor_s = 0;
    unsigned sor_p = 0;
};

// The last position, recorded fast, told step by step: the textbook's.
Pozicio GyorsLepesei(const GyorsHivas& h)
{
    Pozicio poz;
    poz.i = h.i;
    poz.sorszam = h.sorszam;
    poz.hivas = h.hivas;
    poz.elotte = h.elotte;
    poz.osszehasonlitas = h.c;
    poz.eredmeny = h.eredmeny;
    const unsigned sor = h.elso == Honnan::Szoveg ? h.sor_p : h.sor_s;
    for (std::int64_t k = 0; k < h.c; ++k) {
        Lepes l;
        l.s = h.i + k;
        l.p = k;
        l.sor = sor;
        l.egyenlo = r.sd[h.i + k] == r.pd[k];
        if (poz.lepesek.size() < LEPESEK || k == h.c - 1) {
            poz.lepesek.push_back(l);
        }
    }
    poz.kihagyva = h.c > static_cast<std::int64_t>(LEPESEK) + 1
                       ? h.c - static_cast<std::int64_t>(LEPESEK) - 1
                       : 0;
    return poz;
}

} // namespace

namespace belso {

// The calls taken fast to their end since the counts were last brought up
// to date, each the textbook's at its position: counted now.
void Egyeztet()
{
    Gyors& g = gyors;
    const std::int64_t d = g.tk - g.tk0;
    if (d <= 0) {
        return;
    }
    if (r.egysegek < RESZLETES + 1 && r.egysegek + d >= RESZLETES + 1) {
        r.nyom.elso_kihagyott = g.tk0 + RESZLETES - r.egysegek;
    }
    r.hivasok += d;
    r.egysegek += d;
    r.poziciok += d;
    // Every position so far was the textbook's, one after the other.
    r.utolso_elotti = g.tk - 2;
    r.elozo_i = g.tk - 1;
    r.utolso_gyors = true;
    r.elozo_kivuli = false;
    g.tk0 = g.tk;
}

// The reads of the call under way, taken fast so far, become its steps:
// they were the textbook's, in its order, from the lines noted.
void Anyagiasit()
{
    Gyors& g = gyors;
    if (!g.be) {
        return;
    }
    g.be = false;
    // The fast call kept nothing of its own yet: it becomes the position
    // under way, as if it had been recorded read by read from its start.
    ++r.hivasok;
    Nyit(true, g.i, g.sor_hivas);
    const std::int64_t parok = g.olvasas / 2;
    const unsigned sor = g.elso == Honnan::Szoveg ? g.sor_p : g.sor_s;
    r.utolag = true;
    for (std::int64_t k = 0; k < parok; ++k) {
        Lepes l;
        l.s = g.i + k;
        l.p = k;
        l.sor = sor;
        l.egyenlo = r.sd[g.i + k] == r.pd[k];
        Osszevet(l);
    }
    r.utolag = false;
    r.olvasasok = g.olvasas;
    if ((g.olvasas & 1) != 0) {
        r.fuggo = g.elso;
        r.fuggo_index = g.elso == Honnan::Szoveg ? g.i + parok : parok;
        r.fuggo_ertek = g.elso == Honnan::Szoveg ? r.sd[g.i + parok] : r.pd[parok];
        r.fuggo_sor = g.elso == Honnan::Szoveg ? g.sor_s : g.sor_p;
    }
}

// Would the fast path take this read as the textbook's next one? It learns
// the lines of the two reads on the way.
bool GyorsanVeheto(Honnan honnan, Hely k, std::int64_t meret)
{
    Gyors& g = gyors;
    if (g.kulonbozott || honnan == Honnan::Egyik) {
        return false;
    }
    if (g.olvasas == 0 && g.elso == Honnan::Egyik) {
        g.elso = honnan;
    }
    const bool masodik = (g.olvasas & 1) != 0;
    if ((honnan == g.elso) == masodik) {
        return false;
    }
    const bool szoveg = honnan == Honnan::Szoveg;
    if (k.index != (szoveg ? g.i : 0) + g.olvasas / 2 || k.index >= meret) {
        return false;
    }
    unsigned& sor = szoveg ? g.sor_s : g.sor_p;
    if (sor == 0) {
        sor = k.sor;
    }
    return sor == k.sor;
}

// The last position, past those kept, after them; and the counts of the
// positions between.
void UtolsoPozicio(Nyomkovetes& nyom)
{
    if (r.egysegek <= RESZLETES) {
        return;
    }
    Pozicio utolso = std::move(r.utolso);
    if (r.utolso_gyors) {
        GyorsHivas h;
        h.i = r.elozo_i;
        h.sorszam = r.poziciok;
        h.hivas = gyors.sor_hivas;
        h.c = gyors.utolso_c;
        h.elotte = gyors.osszes - h.c;
        h.eredmeny = gyors.utolso_eredmeny;
        h.elso = gyors.elso;
        h.sor_s = gyors.sor_s;
        h.sor_p = gyors.sor_p;
        utolso = GyorsLepesei(h);
    }
    const std::int64_t reszletes =
        std::accumulate(nyom.poziciok.begin(), nyom.poziciok.end(), std::int64_t{0},
                        [](std::int64_t osszeg, const Pozicio& poz) {
                            return osszeg + poz.osszehasonlitas + poz.konyvtari;
                        });
    nyom.kihagyott_poziciok = r.egysegek - RESZLETES - 1;
    nyom.kihagyott_osszehasonlitasok =
        gyors.osszes - reszletes - utolso.osszehasonlitas - utolso.konyvtari;
    nyom.poziciok.push_back(std::move(utolso));
}

} // namespace belso

} // namespace kovetes
