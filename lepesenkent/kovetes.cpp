#include "kovetes.h"

// The search as built: Feladat and the program's Egyezik from the copy of
// src/main.cpp, and the Egyezik between them.
#include "helyettes/segedfvk.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace kovetes {

Allapot allapot;

namespace {

// Thrown from inside the program's search to stop a scan that cannot end:
// the exception unwinds through its loops, which hold nothing to free.
struct Elszabadult {
    std::string miert;
};

// The recorder's own state, beyond what each read and call needs.
struct Rogzito {
    Nyomkovetes nyom;
    Pozicio hivas;              // the call under way, where its steps are kept
    std::int64_t lepesszam = 0; // its comparisons and lone reads, kept or passed
    Lepes utolso_lepes;         // the last of them, past LEPESEK
    unsigned fuggo_sor = 0;     // the line of the read waiting for its pair
    bool visszajatszas = false; // a call replayed: nothing is counted
};

Rogzito r;

// What a read outside its string gives: it reads as a string's end.
const char nulla = 0;

// The textbook reads each string once a comparison: four times that much in
// one call is a loop that does not move on.
std::int64_t OlvasasKorlat()
{
    return 4 * allapot.m + 8;
}

void Tarol(const Lepes& l)
{
    ++r.lepesszam;
    if (r.hivas.lepesek.size() < LEPESEK) {
        r.hivas.lepesek.push_back(l);
    } else {
        r.utolso_lepes = l;
    }
}

// A read that waited for its pair and got none.
void Magany(Honnan honnan, std::int64_t index, unsigned sor)
{
    allapot.tankonyvi = false;
    if (allapot.reszletes) {
        Lepes l;
        (honnan == Honnan::Szoveg ? l.s : l.p) = index;
        l.sor = sor;
        Tarol(l);
    }
}

// Each read of one string is paired with the next read of the other.
void Parosit(Honnan honnan, std::int64_t index, char ertek, unsigned sor)
{
    Allapot& a = allapot;
    if (a.fuggo == Honnan::Egyik) {
        a.fuggo = honnan;
        a.fuggo_index = index;
        a.fuggo_ertek = ertek;
        r.fuggo_sor = sor;
        return;
    }
    if (a.fuggo == honnan) {
        Magany(honnan, a.fuggo_index, r.fuggo_sor);
        a.fuggo_index = index;
        a.fuggo_ertek = ertek;
        r.fuggo_sor = sor;
        return;
    }
    Lepes l;
    l.s = honnan == Honnan::Szoveg ? index : a.fuggo_index;
    l.p = honnan == Honnan::Szo ? index : a.fuggo_index;
    l.sor = sor;
    l.egyenlo = ertek == a.fuggo_ertek;
    a.tankonyvi = a.tankonyvi && l.s == a.i + a.j && l.p == a.j;
    if (!l.egyenlo && a.elso_elteres < 0) {
        a.elso_elteres = a.j;
    }
    ++a.j;
    a.fuggo = Honnan::Egyik;
    if (a.reszletes) {
        Tarol(l);
    }
}

// The call as it stands, for the position kept or described.
Pozicio Osszegez()
{
    const Allapot& a = allapot;
    Pozicio poz;
    poz.i = a.i;
    poz.sorszam = a.hivasok;
    poz.hivas = a.sor;
    poz.elotte = a.elotte;
    poz.osszehasonlitas = a.c;
    poz.eredmeny = a.eredmeny;
    return poz;
}

// A call recorded read by read ends: its last kept step, and its counts.
void Lezar(bool eredmeny)
{
    Allapot& a = allapot;
    if (a.fuggo != Honnan::Egyik) {
        Magany(a.fuggo, a.fuggo_index, r.fuggo_sor);
        a.fuggo = Honnan::Egyik;
    }
    a.hivasban = false;
    a.c = a.j;
    a.eredmeny = eredmeny;
    r.hivas.osszehasonlitas = a.j;
    r.hivas.eredmeny = eredmeny;
    if (r.lepesszam > static_cast<std::int64_t>(LEPESEK)) {
        r.hivas.kihagyva = r.lepesszam - static_cast<std::int64_t>(LEPESEK) - 1;
        r.hivas.lepesek.push_back(r.utolso_lepes);
    }
}

// Did the call just recorded read by read do what the textbook scan does at
// this point, k?
bool TankonyviHivas(bool eredmeny)
{
    const Allapot& a = allapot;
    const std::int64_t k = a.hivasok - 1;
    return a.tankonyvi && a.i == k && k <= a.n - a.m &&
           (a.elso_elteres < 0 ? a.j == a.m && eredmeny : a.elso_elteres == a.j - 1 && !eredmeny);
}

struct Visszajatszas {
    Pozicio poz;
    bool tankonyvi = false;
};

// Egyezik at a call's position once more, now read by read, keeping its
// steps: it only reads, so it does what it did the first time. The
// recorder's state is as it was before, after.
Visszajatszas Visszajatszik(const Pozicio& eredeti, KovetettSzoveg& s, KovetettSzoveg& p)
{
    Allapot& a = allapot;
    const Allapot mentes = a;
    r.visszajatszas = true;
    a.hivasok = eredeti.sorszam;
    LassuKezd(eredeti.i, eredeti.hivas);
    const bool eredmeny = EredetiEgyezik(static_cast<int>(eredeti.i), s, p);
    Lezar(eredmeny);
    Visszajatszas v;
    v.tankonyvi = TankonyviHivas(eredmeny);
    v.poz = r.hivas;
    v.poz.sorszam = eredeti.sorszam;
    v.poz.elotte = eredeti.elotte;
    r.visszajatszas = false;
    a = mentes;
    return v;
}

// The code has first done otherwise than the textbook scan, in this call.
void Eltert(const Pozicio& kod)
{
    Allapot& a = allapot;
    a.elteres = true;
    Tankonyv& t = r.nyom.tankonyv;
    t.elteres = Elteres::Mashol;
    t.k = a.hivasok - 1;
    t.kod = kod;
}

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

void LassuKezd(std::int64_t i, unsigned sor)
{
    Allapot& a = allapot;
    if (!r.visszajatszas) {
        // No scan needs more positions than the text has, and one more.
        if (a.hivasok > a.n + 2) {
            throw Elszabadult{"a Feladat mar " + std::to_string(a.hivasok - 1) +
                              " poziciot kiprobalt, tobbet, mint ahany a szovegben van (n = " +
                              std::to_string(a.n) + "): vegtelen ciklus?"};
        }
        // A call after the textbook scan would have stopped.
        if (a.tankonyv_kesz && !a.elteres) {
            a.elteres = true;
            r.nyom.tankonyv.elteres = Elteres::Tobb;
            r.nyom.tankonyv.k = a.hivasok - 1;
        }
        if (a.hivasok == RESZLETES + 1) {
            r.nyom.elso_kihagyott = i;
        }
        a.elozo_i = a.i;
        a.elotte = a.osszes;
    }
    a.hivasban = true;
    a.gyors = false;
    a.zavart = false;
    a.i = i;
    a.sor = sor;
    a.reszletes = r.visszajatszas || a.hivasok <= RESZLETES;
    a.j = 0;
    a.olvasasok = 0;
    a.olvasas_korlat = OlvasasKorlat();
    a.fuggo = Honnan::Egyik;
    a.tankonyvi = true;
    a.elso_elteres = -1;
    if (a.reszletes) {
        r.hivas = Osszegez();
        r.lepesszam = 0;
        r.utolso_lepes = Lepes();
    }
}

void LassuVege(bool eredmeny)
{
    Allapot& a = allapot;
    Lezar(eredmeny);
    if (r.visszajatszas) {
        return;
    }
    a.osszes += a.c;
    if (a.reszletes) {
        r.nyom.poziciok.push_back(r.hivas);
    }
    if (a.elteres) {
        Tankonyv& t = r.nyom.tankonyv;
        if (t.elteres == Elteres::Tobb && t.k == a.hivasok - 1) {
            t.kod = a.reszletes ? r.hivas : Osszegez();
        }
        return;
    }
    if (!TankonyviHivas(eredmeny)) {
        Eltert(a.reszletes ? r.hivas : Osszegez());
    }
    TankonyvUtan(eredmeny);
}

void ZavartVege(bool eredmeny)
{
    Allapot& a = allapot;
    a.gyors = false;
    a.zavart = false;
    a.hivasban = false;
    a.eredmeny = eredmeny;
    Pozicio poz = Osszegez();
    const Visszajatszas v = Visszajatszik(poz, *a.s, *a.p);
    a.c = v.poz.osszehasonlitas;
    a.osszes += a.c;
    if (!v.tankonyvi) {
        Eltert(v.poz);
    }
    TankonyvUtan(eredmeny);
}

const char& RitkaOlvasas(const KovetettSzoveg& x, Hely k)
{
    Allapot& a = allapot;
    const Honnan honnan = &x == a.s ? Honnan::Szoveg : &x == a.p ? Honnan::Szo : Honnan::Egyik;
    const bool kivul = k.index < 0 || k.index >= static_cast<std::int64_t>(x.size());
    const char& c = kivul ? nulla : x.data()[k.index];
    if (honnan == Honnan::Egyik || !a.hivasban) {
        ++r.nyom.kivul;
        return c;
    }
    if (a.gyors && !a.zavart) {
        // The call will be replayed read by read; until it ends, its reads
        // are counted, so a loop that does not move on is still stopped.
        a.zavart = true;
        a.olvasasok = 0;
        a.olvasas_korlat = OlvasasKorlat();
    }
    if (++a.olvasasok > a.olvasas_korlat) {
        throw Elszabadult{"az Egyezik az i = " + std::to_string(a.i) + " pozicion mar " +
                          std::to_string(a.olvasasok - 1) +
                          " karaktert olvasott, pedig a szo csak " + std::to_string(a.m) +
                          " hosszu: vegtelen ciklus?"};
    }
    if (!a.gyors) {
        // The textbook scan never reads past a string.
        if (kivul) {
            a.tankonyvi = false;
        }
        Parosit(honnan, k.index, c, k.sor);
    }
    return c;
}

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

Nyomkovetes Kovet(KovetettSzoveg& s, KovetettSzoveg& p)
{
    r = Rogzito();
    Allapot& a = allapot;
    a = Allapot();
    a.s = &s;
    a.p = &p;
    a.sd = s.data();
    a.pd = p.data();
    a.n = static_cast<std::int64_t>(s.size());
    a.m = static_cast<std::int64_t>(p.size());
    a.tankonyv_kesz = a.n < a.m; // no position fits: the textbook tries none
    bool l = false;
    try {
        l = Feladat(s, p);
    } catch (const Elszabadult& e) {
        r.nyom.megallt = e.miert;
        // The unfinished call is shown as far as it went.
        if (a.hivasban && a.reszletes) {
            Lezar(false);
            r.nyom.poziciok.push_back(r.hivas);
        }
        a.hivasban = false;
        a.gyors = false;
    }
    Nyomkovetes& nyom = r.nyom;
    nyom.l = l;
    nyom.osszes_pozicio = a.hivasok;
    nyom.osszes_osszehasonlitas = a.osszes;
    nyom.utolso_elotti = a.elozo_i;
    const bool vegig = nyom.megallt.empty();

    // The last call, when it is past the ones kept in full.
    if (vegig && a.hivasok > RESZLETES) {
        const Pozicio utolso = Visszajatszik(Osszegez(), s, p).poz;
        const std::int64_t reszletes = std::accumulate(
            nyom.poziciok.begin(), nyom.poziciok.end(), std::int64_t{0},
            [](std::int64_t osszeg, const Pozicio& poz) { return osszeg + poz.osszehasonlitas; });
        nyom.kihagyott_poziciok = a.hivasok - RESZLETES - 1;
        nyom.kihagyott_osszehasonlitasok = a.osszes - reszletes - utolso.osszehasonlitas;
        nyom.poziciok.push_back(utolso);
    }

    Tankonyv& t = nyom.tankonyv;
    if (vegig && t.elteres == Elteres::Nincs) {
        if (!a.tankonyv_kesz) {
            t.elteres = Elteres::Kevesebb;
            t.k = a.hivasok;
        } else if (l != a.tankonyv_talalt) {
            t.elteres = Elteres::Valasz;
        }
    }
    if (t.elteres != Elteres::Nincs) {
        TankonyviFeladat(s, p, t);
        if (t.elteres == Elteres::Mashol || t.elteres == Elteres::Kevesebb) {
            t.i = t.k;
            const Proba x = TankonyviProba(s, p, t.k);
            t.c = x.c;
            t.egyezik = x.egyezik;
        }
        if ((t.elteres == Elteres::Mashol || t.elteres == Elteres::Tobb) && t.kod.lepesek.empty() &&
            t.kod.osszehasonlitas > 0) {
            t.kod = Visszajatszik(t.kod, s, p).poz;
        }
    }
    a = Allapot();
    return std::move(r.nyom);
}

} // namespace kovetes
