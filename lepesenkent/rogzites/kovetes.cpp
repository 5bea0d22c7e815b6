#include "kovetes.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <numeric>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <utility>

namespace kovetes {

// The program's main as the build's copy of src/main.cpp has it
// (olvaso/masolat.h writes it after the copy).
int FuttatottProgram();

Gyors gyors;
Kolcson kolcson;

namespace {

// What the program's reader gives it while it runs: the companion's bytes.
KovetettSzoveg* bemenet_s = nullptr;
KovetettSzoveg* bemenet_p = nullptr;

// Main's calls of Feladat so far, and how deep the one under way is (a
// Feladat may call itself).
std::int64_t feladat_hivasok = 0;
int feladat_melyseg = 0;

// A search after main's first runs unrecorded, but one that cannot end is
// still stopped: its calls of Egyezik are counted, and the reads of each
// call or outside them. Its strings may be other than the text and the
// word (swapped, or one of main's own), so the bounds take the longer.
struct Rejtett {
    std::int64_t hivasok = 0;
    std::int64_t olvasasok = 0;
    std::int64_t i = 0;
    bool hivasban = false;
};
Rejtett rejtett;

// Thrown from inside the program's search to stop a scan that cannot end:
// the exception unwinds through its loops, which hold nothing to free.
struct Elszabadult {
    Megallitas miert;
};

// What a read before a string gives here; the real program's answer there
// is anybody's guess, and the companion says so.
const char nulla = 0;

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

// Its fields lie by size, the flags last, as the comments group them.
struct Rogzito {
    Nyomkovetes nyom;
    Pozicio utolso; // the last position past those kept, when not taken fast
    const char* sd = nullptr;
    const char* pd = nullptr;
    std::int64_t n = 0;
    std::int64_t m = 0;

    // The position under way: a call of Egyezik, or comparisons outside one:
    // its first LEPESEK steps and the last past them, its library calls.
    std::vector<Lepes> lepesek;
    std::vector<KonyvtarHivasa> konyvtar;
    Lepes utolso_lepes;
    std::int64_t i = 0;
    std::int64_t sorszam = 0;
    std::int64_t elotte = 0;
    std::int64_t lepesszam = 0; // its comparisons and lone reads, kept or passed
    std::int64_t j = 0;         // its comparisons
    std::int64_t konyvtari = 0; // the library's comparisons in it
    std::int64_t olvasasok = 0; // its reads
    std::int64_t elso_elteres = -1;
    // A read waiting for its pair: the other string's next read.
    std::int64_t fuggo_index = 0;
    // A pair whose first read was printed: a comparison unless the second
    // is printed too before anything else happens (cout << s[k] << p[j]).
    Lepes kiirt_par;
    // A printed pair dropped, until a comparison of the same two indexes
    // next to it shows that the code compared them itself.
    Lepes kiirt_var;
    // The last comparison of the position under way.
    Lepes utolso_par;
    // The last at() that threw, until the program is seen to catch it or
    // to end by it.
    std::optional<Kivul> dobott;

    // The scan so far; calls taken fast since tk0 are not in yet.
    std::int64_t egysegek = 0; // positions shown (calls, and comparisons outside them)
    std::int64_t hivasok = 0;  // calls of Egyezik
    std::int64_t poziciok = 0; // positions tried
    std::int64_t elozo_i = 0;  // the last position's i, and the one's before it
    std::int64_t utolso_elotti = 0;
    std::int64_t kivuli_olvasasok = 0;

    unsigned hivas = 0;     // the line of Feladat's call
    unsigned fuggo_sor = 0; // the waiting read's line
    Honnan fuggo = Honnan::Egyik;
    char fuggo_ertek = 0;
    bool fuggo_kiirt = false; // the waiting read was printed
    bool van_kiirt_par = false;
    bool van_kiirt_var = false;
    bool nyitva = false;
    bool hivasban = false;
    bool tankonyvi = true;          // every comparison so far is the textbook's, in its order
    bool utolso_gyors = false;      // the last position was a call taken fast
    bool elozo_kivuli = false;      // the position before was comparisons outside a call
    bool elteres = false;           // the code has done otherwise than the textbook scan
    bool konyvtar_hasonlit = false; // the library was called to compare in it (even none)
    bool utolag = false;            // steps told after they were taken (fast ones)
};

Rogzito r;

} // namespace

Figyelo figyelo;

namespace {

// The textbook reads each string once a comparison: four times that much in
// one call is a loop that does not move on.
std::int64_t OlvasasKorlat()
{
    return 4 * r.m + 8;
}

// A read of a search that is not traced: stopped where it cannot end.
void RejtettOlvasas()
{
    if (feladat_melyseg == 0) {
        return;
    }
    const std::int64_t hossz = std::max(r.n, r.m);
    ++rejtett.olvasasok;
    if (rejtett.hivasban && rejtett.olvasasok > 4 * hossz + 8) {
        throw Elszabadult{
            {Megallas::Olvasasok, rejtett.olvasasok - 1, rejtett.i, 0, 0, feladat_hivasok}};
    }
    if (!rejtett.hivasban && rejtett.olvasasok > 2 * (hossz + 2) * (hossz + 2) + 16) {
        throw Elszabadult{{Megallas::Kivul, rejtett.olvasasok - 1, 0, 0, 0, feladat_hivasok}};
    }
}

void Tarol(const Lepes& l)
{
    ++r.lepesszam;
    Lepes& hova = r.lepesek.size() < LEPESEK ? r.lepesek.emplace_back() : r.utolso_lepes;
    hova = l;
    // A step told after it was taken has no variables: what they hold now
    // is not what they held then.
    if (!r.utolag) {
        hova.valtozok = figyelo.Most();
    }
}

void Osszevet(const Lepes& l)
{
    if (r.van_kiirt_var && l.s == r.kiirt_var.s && l.p == r.kiirt_var.p) {
        r.van_kiirt_var = false;
    }
    r.utolso_par = l;
    r.tankonyvi =
        r.tankonyvi && l.s == r.i + r.j && l.p == r.j && l.s >= 0 && l.s < r.n && l.p < r.m;
    if (!l.egyenlo && r.elso_elteres < 0) {
        r.elso_elteres = r.j;
    }
    ++r.j;
    ++gyors.osszes;
    Tarol(l);
}

void Par(const Lepes& l);

// A printed pair that no comparison of the same indexes stands beside:
// the code may have compared copies of it, or nothing; the first such line
// is named, and it is not counted.
void KiirtNemLatszik()
{
    if (r.van_kiirt_var && r.nyom.kiirt_sor == 0) {
        r.nyom.kiirt_sor = r.kiirt_var.sor;
    }
    r.van_kiirt_var = false;
}

// The pair waiting on its printed first read, now that its second was not
// printed: a comparison.
void KiirtParBe()
{
    if (r.van_kiirt_par) {
        r.van_kiirt_par = false;
        Par(r.kiirt_par);
    }
}

// A read that waited for its pair and got none. One that was printed is
// dropped: it was read for printing, not compared.
void Magany()
{
    KiirtParBe();
    if (r.fuggo == Honnan::Egyik) {
        return;
    }
    if (r.fuggo_kiirt) {
        r.fuggo_kiirt = false;
        r.fuggo = Honnan::Egyik;
        return;
    }
    Lepes l;
    (r.fuggo == Honnan::Szoveg ? l.s : l.p) = r.fuggo_index;
    l.sor = r.fuggo_sor;
    r.tankonyvi = false;
    r.fuggo = Honnan::Egyik;
    if (r.nyitva) {
        Tarol(l);
    } else {
        ++r.nyom.kivul;
    }
}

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

void Nyit(bool hivas, std::int64_t i, unsigned sor)
{
    KiirtNemLatszik();
    r.utolso_par = Lepes();
    Egyeztet();
    ++r.egysegek;
    gyors.szabad = false;
    r.nyitva = true;
    r.hivasban = hivas;
    r.i = i;
    r.hivas = sor;
    r.elotte = gyors.osszes;
    r.lepesek.clear();
    r.lepesszam = 0;
    r.utolso_lepes = Lepes();
    r.konyvtar.clear();
    r.konyvtari = 0;
    r.konyvtar_hasonlit = false;
    r.j = 0;
    r.olvasasok = 0;
    r.tankonyvi = true;
    r.elso_elteres = -1;
    // A check in Feladat just before the call at the same place is part of
    // trying that position.
    if (!(hivas && r.elozo_kivuli && r.elozo_i == i && r.egysegek > 1)) {
        ++r.poziciok;
    }
    r.sorszam = r.poziciok;
}

Pozicio Rekord(bool eredmeny)
{
    Pozicio poz;
    poz.i = r.i;
    poz.sorszam = r.sorszam;
    poz.hivas = r.hivas;
    poz.egyezik_hivas = r.hivasban;
    poz.elotte = r.elotte;
    poz.osszehasonlitas = r.j;
    poz.eredmeny = eredmeny;
    poz.lepesek = r.lepesek;
    if (r.lepesszam > static_cast<std::int64_t>(LEPESEK)) {
        poz.kihagyva = r.lepesszam - static_cast<std::int64_t>(LEPESEK) - 1;
        poz.lepesek.push_back(r.utolso_lepes);
    }
    poz.konyvtar = r.konyvtar;
    poz.konyvtari = r.konyvtari;
    poz.nem_latszik = r.nyom.rejtett && r.j == 0 && !r.konyvtar_hasonlit;
    poz.szamolt = !r.hivasban;
    return poz;
}

// Keeps a closed position: one of the first, or the last so far.
void Megtart(Pozicio&& poz)
{
    // Kept or not by how many positions have been shown (a check in Feladat
    // and the call after it are two).
    if (r.egysegek == RESZLETES + 1) {
        r.nyom.elso_kihagyott = poz.i;
    }
    r.utolso_elotti = r.elozo_i;
    r.elozo_i = poz.i;
    if (r.egysegek <= RESZLETES) {
        r.nyom.poziciok.push_back(std::move(poz));
    } else {
        r.utolso_gyors = false;
        r.utolso = std::move(poz);
    }
}

// Did the position just closed do what the textbook scan does at its
// next position, with the answer eredmeny? Where the library compared, by
// how many it compared, as the textbook's are counted; where the code read
// out of sight and nothing was compared in sight, by the answer alone.
bool Tankonyvi(bool eredmeny)
{
    const std::int64_t k = gyors.tk;
    if (gyors.tankonyv_kesz || !r.tankonyvi || r.i != k || k > r.n - r.m) {
        return false;
    }
    if (r.konyvtar.empty() && !r.nyom.rejtett) {
        return r.elso_elteres < 0 ? r.j == r.m && eredmeny : r.elso_elteres == r.j - 1 && !eredmeny;
    }
    std::int64_t c = 0;
    while (c < r.m && r.sd[k + c] == r.pd[c]) {
        ++c;
    }
    const bool egyezik = c == r.m;
    const bool lathato = r.j > 0 || r.konyvtar_hasonlit;
    return eredmeny == egyezik && (!lathato || r.j + r.konyvtari == std::min(c + 1, r.m));
}

void TankonyvUtan(bool eredmeny)
{
    gyors.tankonyv_kesz = eredmeny || gyors.tk >= r.n - r.m;
    gyors.tankonyv_talalt = eredmeny;
    ++gyors.tk;
}

void Zar(bool eredmeny, bool megallitva = false)
{
    Magany();
    KiirtNemLatszik();
    Pozicio poz = Rekord(eredmeny);
    poz.megallitva = megallitva;
    if (!r.elteres && !megallitva) {
        Tankonyv& t = r.nyom.tankonyv;
        if (gyors.tankonyv_kesz) {
            r.elteres = true;
            t.elteres = Elteres::Tobb;
            t.k = r.sorszam - 1;
            t.kod = poz;
        } else if (!Tankonyvi(eredmeny)) {
            r.elteres = true;
            t.elteres = Elteres::Mashol;
            t.k = r.sorszam - 1;
            t.kod = poz;
        } else {
            TankonyvUtan(eredmeny);
        }
    }
    r.elozo_kivuli = !r.hivasban;
    r.nyitva = false;
    r.hivasban = false;
    Megtart(std::move(poz));
    // Whether the next call, at the textbook's next position, may be taken
    // fast.
    gyors.szabad = gyors.fut && !r.elozo_kivuli && r.fuggo == Honnan::Egyik &&
                   r.egysegek >= RESZLETES && !r.elteres && !gyors.tankonyv_kesz;
    gyors.tk0 = gyors.tk;
}

// Comparisons outside a call: their position closes, with whether all of
// the word matched there.
void KivulZar()
{
    if (r.nyitva && !r.hivasban) {
        Magany();
        Zar(r.j == r.m && r.elso_elteres < 0 && r.j > 0);
    }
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

void Parosit(Honnan honnan, std::int64_t index, char ertek, unsigned sor)
{
    KiirtParBe();
    if (r.fuggo == Honnan::Egyik || r.fuggo == honnan) {
        Magany();
        r.fuggo = honnan;
        r.fuggo_index = index;
        r.fuggo_ertek = ertek;
        r.fuggo_sor = sor;
        return;
    }
    Lepes l;
    l.s = honnan == Honnan::Szoveg ? index : r.fuggo_index;
    l.p = honnan == Honnan::Szo ? index : r.fuggo_index;
    l.sor = sor;
    l.egyenlo = ertek == r.fuggo_ertek;
    r.fuggo = Honnan::Egyik;
    if (r.fuggo_kiirt) {
        r.fuggo_kiirt = false;
        r.kiirt_par = l;
        r.van_kiirt_par = true;
        return;
    }
    Par(l);
}

void Par(const Lepes& l)
{
    if (r.van_kiirt_var && l.s == r.kiirt_var.s && l.p == r.kiirt_var.p) {
        r.van_kiirt_var = false;
    }
    if (!r.hivasban) {
        // Outside a call, a pair's position is where it lays the word.
        const std::int64_t i = l.s - l.p;
        if (r.nyitva && r.i != i) {
            KivulZar();
        }
        if (!r.nyitva) {
            Nyit(false, i, l.sor);
        }
    }
    Osszevet(l);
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

} // namespace

void Kezd(std::int64_t i, unsigned sor)
{
    if (!gyors.fut) {
        if (feladat_melyseg > 0) {
            rejtett.hivasban = true;
            rejtett.olvasasok = 0;
            rejtett.i = i;
            const std::int64_t hossz = std::max(r.n, r.m);
            if (++rejtett.hivasok > hossz + 2) {
                throw Elszabadult{
                    {Megallas::Hivasok, rejtett.hivasok - 1, 0, 0, 0, feladat_hivasok}};
            }
        }
        return;
    }
    Anyagiasit();
    Egyeztet();
    Magany();
    KivulZar();
    ++r.hivasok;
    // No scan needs more positions than the text has, and one more.
    if (r.hivasok > r.n + 2) {
        const std::int64_t helyek = r.n - r.m + 1;
        throw Elszabadult{{Megallas::Hivasok, r.hivasok - 1, 0, 0, helyek, 0}};
    }
    Nyit(true, i, sor);
}

void Vege(bool eredmeny)
{
    if (!gyors.fut) {
        rejtett.hivasban = false;
        return;
    }
    Anyagiasit();
    Zar(eredmeny);
}

const char& Olvasas(const KovetettSzoveg& x, Hely k, bool at, bool elem)
{
    const Honnan honnan = x.szerep;
    const auto meret = static_cast<std::int64_t>(x.size());
    // Index meret is the string's closing null: defined for [], and zero;
    // front() and back() have no such character.
    const bool nem_definialt = k.index < 0 || k.index > meret || (elem && k.index == meret);
    if (!gyors.fut) {
        // Not the search's read: the library's own behaviour, unrecorded;
        // where that is undefined, the companion does not crash on it.
        RejtettOlvasas();
        if (at) {
            return x.std::string::at(static_cast<std::size_t>(k.index));
        }
        return nem_definialt ? nulla : x.std::string::operator[](static_cast<std::size_t>(k.index));
    }
    if (at && (k.index < 0 || k.index >= meret)) {
        // Whether it ends the program is known only where main is left; one
        // thrown before this read was caught, since the program went on.
        if (r.dobott && !r.nyom.elkapott) {
            if (r.dobott && !r.nyom.elkapott) {
                r.nyom.elkapott = r.dobott;
            }
        }
        r.dobott = Kivul{honnan, k.index, meret, k.sor};
        throw std::out_of_range("std::out_of_range");
    }
    if (nem_definialt && !r.nyom.nem_definialt) {
        r.nyom.nem_definialt = true;
        r.nyom.elso_kivul = {honnan, k.index, meret, k.sor};
    }
    const char& c = nem_definialt ? nulla : x.Bajtok()[k.index];
    if (honnan == Honnan::Egyik) {
        ++r.nyom.kivul;
        return c;
    }
    if (gyors.be) {
        if (GyorsanVeheto(honnan, k, meret)) {
            Gyors& g = gyors;
            if ((g.olvasas & 1) != 0) {
                g.kulonbozott = c != g.elozo;
            } else {
                g.elozo = c;
            }
            ++g.olvasas;
            return c;
        }
        Anyagiasit();
    }
    // A read recorded in full may leave a pair open, or a position outside
    // a call: the next call is not taken fast before a position closes.
    gyors.szabad = false;
    if (r.hivasban) {
        if (++r.olvasasok > OlvasasKorlat()) {
            throw Elszabadult{{Megallas::Olvasasok, r.olvasasok - 1, r.i, r.m, 0, 0}};
        }
    } else if (++r.kivuli_olvasasok > 2 * (r.n + 2) * (r.m + 2) + 16) {
        throw Elszabadult{{Megallas::Kivul, r.kivuli_olvasasok - 1, 0, 0, 0, 0}};
    }
    Parosit(honnan, k.index, c, k.sor);
    return c;
}

namespace {

// The program wrote to its output. Since C++17, cout << s[k] reads s[k]
// before it writes: a read still waiting for its pair when a write comes
// was printed, not compared.
void Kiiras()
{
    if (!gyors.fut) {
        return;
    }
    // A read taken fast and still waiting for its pair is being printed:
    // the call is recorded in full from here.
    if (gyors.be && (gyors.olvasas & 1) != 0) {
        Anyagiasit();
    }
    if (r.van_kiirt_par) {
        // Both reads of the pair printed: not a comparison, unless one of the
        // same indexes beside it shows the code compared them itself.
        r.van_kiirt_par = false;
        const Lepes& l = r.kiirt_par;
        const bool elotte = r.j > 0 && r.utolso_par.s == l.s && r.utolso_par.p == l.p;
        if (!elotte) {
            KiirtNemLatszik();
            r.kiirt_var = l;
            r.van_kiirt_var = true;
        }
        gyors.szabad = false;
    } else if (r.fuggo != Honnan::Egyik) {
        r.fuggo_kiirt = true;
        gyors.szabad = false;
    }
}

// A library call on line sor that compared c pairs of bytes for the code
// (none: substr): named once a kind and line, where a position is open
// with it, and its comparisons counted there and in all.
void Konyvtari(Konyvtar mi, std::int64_t c, unsigned sor)
{
    Anyagiasit();
    gyors.szabad = false;
    r.nyom.konyvtari += c;
    gyors.osszes += c;
    if (r.nyitva) {
        r.konyvtari += c;
        r.konyvtar_hasonlit = r.konyvtar_hasonlit || mi != Konyvtar::Substr;
    }
    auto& lista = r.nyitva ? r.konyvtar : r.nyom.konyvtar_kivul;
    const bool volt = std::any_of(lista.begin(), lista.end(), [&](const KonyvtarHivasa& x) {
        return x.mi == mi && x.sor == sor;
    });
    const std::size_t legfeljebb = 4;
    if (!volt && lista.size() < legfeljebb) {
        lista.push_back({mi, sor});
    }
}

// Pairs of bytes compared from the start of a and b, n at most: up to and
// including the first that differs; and whether none did.
std::pair<std::int64_t, bool> Parok(const char* a, const char* b, std::size_t n)
{
    for (std::size_t k = 0; k < n; ++k) {
        if (a[k] != b[k]) {
            return {static_cast<std::int64_t>(k) + 1, false};
        }
    }
    return {static_cast<std::int64_t>(n), true};
}

} // namespace

void KonyvtarHivas(Konyvtar mi, const KovetettSzoveg* /*a*/, const std::string* /*b*/, unsigned sor)
{
    if (!gyors.fut) {
        return;
    }
    if (mi == Konyvtar::Bejaro) {
        const std::size_t legfeljebb = 4;
        r.nyom.rejtett = true;
        auto& lista = r.nyom.lathatatlan;
        const bool volt = std::any_of(lista.begin(), lista.end(),
                                      [sor](const KonyvtarHivasa& x) { return x.sor == sor; });
        if (!volt && lista.size() < legfeljebb) {
            lista.push_back({mi, sor});
        }
        return;
    }
    // Anything else that does not say what it compares (substr) compares
    // nothing.
    Konyvtari(mi, 0, sor);
}

void Egyenloseg(std::string_view a, std::string_view b, unsigned sor)
{
    if (gyors.fut) {
        // Strings of other lengths are told apart by their sizes alone.
        Konyvtari(Konyvtar::Egyenlo,
                  a.size() == b.size() ? Parok(a.data(), b.data(), a.size()).first : 0, sor);
    }
}

void Sorrend(Konyvtar mi, std::string_view a, std::string_view b, unsigned sor)
{
    if (gyors.fut) {
        Konyvtari(mi, Parok(a.data(), b.data(), std::min(a.size(), b.size())).first, sor);
    }
}

void Kereses(std::string_view hol, std::string_view mit, std::size_t tol, bool vissza, unsigned sor)
{
    if (!gyors.fut) {
        return;
    }
    std::int64_t c = 0;
    if (mit.size() <= hol.size()) {
        const std::size_t utolso = hol.size() - mit.size();
        // Each place from tol on (rfind: from tol back), until the word is there.
        std::size_t k = vissza ? std::min(tol, utolso) : tol;
        while (k <= utolso) {
            const auto [db, egyezik] = Parok(hol.data() + k, mit.data(), mit.size());
            c += db;
            if (egyezik || (vissza && k == 0)) {
                break;
            }
            if (vissza) {
                --k;
            } else {
                ++k;
            }
        }
    }
    Konyvtari(Konyvtar::Find, c, sor);
}

void CHasonlitas(const void* a, const void* b, std::size_t n, bool nullaig, unsigned sor)
{
    if (!gyors.fut) {
        return;
    }
    const auto* x = static_cast<const unsigned char*>(a);
    const auto* y = static_cast<const unsigned char*>(b);
    std::int64_t c = 0;
    for (std::size_t k = 0; k < n; ++k) {
        ++c;
        if (x[k] != y[k] || (nullaig && x[k] == 0)) {
            break;
        }
    }
    Konyvtari(nullaig ? Konyvtar::Strncmp : Konyvtar::Memcmp, c, sor);
}

unsigned Sora(const KovetettSzoveg& a, const KovetettSzoveg* b)
{
    return a.forrassor != 0 ? a.forrassor : b != nullptr ? b->forrassor : 0;
}

namespace {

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

} // namespace

void Visszaad(KovetettSzoveg& x)
{
    KovetettSzoveg* const gazda = &x == kolcson.s ? bemenet_s : bemenet_p;
    (&x == kolcson.s ? kolcson.s : kolcson.p) = nullptr;
    if (gazda == nullptr) {
        return;
    }
    const Honnan szerep = gazda->szerep;
    gazda->swap(x);
    gazda->szerep = szerep;
    // A program that made its string shorter leaves no less than the
    // recorder has seen: the steps kept refer to those bytes.
    const std::int64_t hossz = gazda == bemenet_s ? r.n : r.m;
    if (static_cast<std::int64_t>(gazda->size()) < hossz) {
        gazda->resize(static_cast<std::size_t>(hossz));
    }
    (gazda == bemenet_s ? r.sd : r.pd) = gazda->Bajtok();
}

void FeladatKezd(bool szo_elobb)
{
    if (feladat_melyseg++ == 0) {
        ++feladat_hivasok;
        if (feladat_hivasok == 1) {
            r.nyom.szo_elobb = szo_elobb;
        }
        rejtett = Rejtett();
        // Only the first search is traced; the others run unrecorded. The
        // bytes it reads are those its strings hold now.
        gyors.fut = feladat_hivasok == 1;
        if (gyors.fut && kolcson.s != nullptr &&
            kolcson.s->size() >= static_cast<std::size_t>(r.n)) {
            r.sd = kolcson.s->Bajtok();
        }
        if (gyors.fut && kolcson.p != nullptr &&
            kolcson.p->size() >= static_cast<std::size_t>(r.m)) {
            r.pd = kolcson.p->Bajtok();
        }
    }
}

void FeladatVege()
{
    if (--feladat_melyseg == 0) {
        gyors.fut = false;
    }
}

namespace {

// The verdict in what the program printed: its last line that is one,
// whatever it printed after it (a count, a debug line).
void Valaszolt(Nyomkovetes& nyom)
{
    std::string sor;
    std::istringstream kimenet(nyom.kimenet);
    nyom.valaszolt = false;
    while (std::getline(kimenet, sor)) {
        if (!sor.empty() && sor.back() == '\r') {
            sor.pop_back();
        }
        if (sor == "benne van" || sor == "Nincs benne") {
            nyom.valaszolt = true;
            nyom.l = sor == "benne van";
        }
    }
}

// A stream buffer that keeps what the program writes and tells the
// recorder of each write as it happens. It has no buffer of its own, so no
// write waits for a flush.
class Figyelo : public std::streambuf {
public:
    [[nodiscard]] const std::string& Szoveg() const { return szoveg_; }

protected:
    int_type overflow(int_type c) override
    {
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            Kiiras();
            szoveg_ += traits_type::to_char_type(c);
        }
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        if (n > 0) {
            Kiiras();
            szoveg_.append(s, static_cast<std::size_t>(n));
        }
        return n;
    }
    // Not a stream to seek in, as the library's defaults say; written out,
    // since not every runtime exports those defaults (Wine's msvcp140).
    pos_type seekoff(off_type /*hely*/, std::ios_base::seekdir /*honnan*/,
                     std::ios_base::openmode /*mod*/) override
    {
        return {off_type(-1)};
    }
    pos_type seekpos(pos_type /*hely*/, std::ios_base::openmode /*mod*/) override
    {
        return {off_type(-1)};
    }

private:
    std::string szoveg_;
};

// The program's output streams turned to strings while it runs, and back;
// its input has nothing to give, so that a read of its own ends at once
// instead of waiting on the console (its reader gives it the bytes).
class Elfogas {
public:
    Elfogas()
        : ki_(std::cout.rdbuf(&kimenet_)), hiba_(std::cerr.rdbuf(&hibakimenet_)),
          naplo_(std::clog.rdbuf(&hibakimenet_)), be_(std::cin.rdbuf(ures_.rdbuf())),
          jelzok_(std::cout.flags())
    {
    }
    Elfogas(const Elfogas&) = delete;
    Elfogas& operator=(const Elfogas&) = delete;
    Elfogas(Elfogas&&) = delete;
    Elfogas& operator=(Elfogas&&) = delete;
    ~Elfogas()
    {
        std::cout.rdbuf(ki_);
        std::cerr.rdbuf(hiba_);
        std::clog.rdbuf(naplo_);
        std::cin.rdbuf(be_);
        std::cin.clear();
        std::cout.flags(jelzok_);
        std::cout.clear();
        std::cerr.clear();
    }
    [[nodiscard]] std::string Kimenet() const { return kimenet_.Szoveg(); }
    [[nodiscard]] std::string Hibakimenet() const { return hibakimenet_.Szoveg(); }

private:
    Figyelo kimenet_;
    Figyelo hibakimenet_;
    std::istringstream ures_;
    std::streambuf* ki_;
    std::streambuf* hiba_;
    std::streambuf* naplo_;
    std::streambuf* be_;
    std::ios::fmtflags jelzok_;
};

} // namespace

Nyomkovetes Kovet(KovetettSzoveg& s, KovetettSzoveg& p)
{
    r = Rogzito();
    gyors = Gyors();
    figyelo.Torol();
    s.szerep = Honnan::Szoveg;
    p.szerep = Honnan::Szo;
    r.sd = s.Bajtok();
    r.pd = p.Bajtok();
    r.n = static_cast<std::int64_t>(s.size());
    r.m = static_cast<std::int64_t>(p.size());
    gyors.tankonyv_kesz = r.n < r.m; // no position fits: the textbook tries none
    gyors.m = r.m;
    gyors.utolso_hely = r.n - r.m;
    r.nyom.forditas = Forditasa();
    bemenet_s = &s;
    bemenet_p = &p;
    kolcson = Kolcson();
    feladat_hivasok = 0;
    feladat_melyseg = 0;
    rejtett = Rejtett();
    // Where the calls of Feladat are not seen, all that main does is its search.
    gyors.fut = !r.nyom.forditas.feladat;
    {
        Elfogas elfogas;
        try {
            r.nyom.kilepesi_kod = FuttatottProgram();
        } catch (const Kilepes& k) {
            r.nyom.kilepesi_kod = k.kod;
        } catch (const Elszabadult& e) {
            r.nyom.megallt = e.miert;
        } catch (const std::exception& e) {
            // The program would end here, as the library's exception leaves
            // main; at_kivul says where, when it was an at() the recorder
            // threw.
            r.nyom.kivetel = e.what();
            if (r.dobott && r.nyom.kivetel == "std::out_of_range") {
                r.nyom.at_kivul = r.dobott;
                r.dobott.reset();
            }
        }
        // One the program caught is its own business: said, and the scan goes on.
        if (r.dobott && !r.nyom.elkapott) {
            r.nyom.elkapott = r.dobott;
        }
        gyors.fut = false;
        // Strings of the program that outlive main (a static one) give the
        // bytes back here.
        for (KovetettSzoveg* x : {kolcson.s, kolcson.p}) {
            if (x != nullptr) {
                Visszaad(*x);
            }
        }
        r.nyom.kimenet = elfogas.Kimenet();
        r.nyom.hibakimenet = elfogas.Hibakimenet();
    }
    bemenet_s = nullptr;
    bemenet_p = nullptr;
    Nyomkovetes& nyom = r.nyom;
    if (nyom.forditas.feladat) {
        nyom.feladat_hivasai = feladat_hivasok;
    }
    const bool vegig = nyom.megallt.empty() && nyom.kivetel.empty();
    Anyagiasit();
    Egyeztet();
    if (r.nyitva) {
        if (r.hivasban) {
            Zar(false, !vegig);
        } else {
            KivulZar();
        }
    }
    Magany();
    Valaszolt(nyom);
    nyom.osszes_pozicio = r.poziciok;
    nyom.osszes_osszehasonlitas = gyors.osszes;
    nyom.utolso_elotti = r.utolso_elotti;

    UtolsoPozicio(nyom);
    // Where the calls of Egyezik cannot be seen, no position is one.
    if (nyom.forditas.szint != Szint::Teljes) {
        for (Pozicio& poz : nyom.poziciok) {
            poz.egyezik_hivas = true;
        }
        nyom.tankonyv.kod.egyezik_hivas = true;
    }
    Tankonyvhoz(s, p, vegig, nyom);
    gyors = Gyors();
    s.szerep = Honnan::Egyik;
    p.szerep = Honnan::Egyik;
    return std::move(r.nyom);
}

} // namespace kovetes

// The program's readers in the copy: the bytes the companion read, as the
// text and the word, whatever file or console the program names. The file's
// name is taken by value, as segedfvk.h declares the reader they stand for.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
bool kovetett_AdatokFajlbol(std::string /*fname*/, KovetettSzoveg& szoveg, KovetettSzoveg& szo)
{
    kovetett_AdatokBillrol(szoveg, szo);
    return true;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param)
bool kovetett_AdatokFajlbol(std::string /*fname*/, std::string& szoveg, std::string& szo)
{
    kovetett_AdatokBillrol(szoveg, szo);
    return true;
}

void kovetett_AdatokBillrol(KovetettSzoveg& szoveg, KovetettSzoveg& szo)
{
    using kovetes::kolcson;
    if (kovetes::bemenet_s == nullptr || kovetes::bemenet_p == nullptr) {
        return;
    }
    // Where each call of Feladat is seen, the recorder follows the bytes
    // to the program's strings, and a long line is lent, not copied. Lent
    // once: a second read gets a copy.
    if (kovetes::Forditasa().feladat && kolcson.s == nullptr && kolcson.p == nullptr &&
        &szoveg != &szo) {
        szoveg.swap(*kovetes::bemenet_s);
        szo.swap(*kovetes::bemenet_p);
        szoveg.szerep = kovetes::Honnan::Szoveg;
        szo.szerep = kovetes::Honnan::Szo;
        kolcson.s = &szoveg;
        kolcson.p = &szo;
        return;
    }
    szoveg = kolcson.s != nullptr ? *kolcson.s : *kovetes::bemenet_s;
    szo = kolcson.p != nullptr ? *kolcson.p : *kovetes::bemenet_p;
}

void kovetett_AdatokBillrol(std::string& szoveg, std::string& szo)
{
    using kovetes::kolcson;
    if (kovetes::bemenet_s != nullptr && kovetes::bemenet_p != nullptr) {
        szoveg = kolcson.s != nullptr ? *kolcson.s : *kovetes::bemenet_s;
        szo = kolcson.p != nullptr ? *kolcson.p : *kovetes::bemenet_p;
    }
}
