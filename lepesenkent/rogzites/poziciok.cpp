// The positions the code tries and the comparisons in them, as its reads
// are paired: each read recorded in full, and the calls of Egyezik opened
// and closed around them.
#include "rogzito.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>

namespace kovetes {

using namespace belso;

namespace {

// What a read before a string gives here; the real program's answer there
// is anybody's guess, and the companion says so.
const char nulla = 0;

Pozicio Rekord(bool eredmeny, std::optional<std::int64_t> szam)
{
    Pozicio poz;
    poz.i = r.i;
    poz.sorszam = r.sorszam;
    poz.hivas = r.hivas;
    poz.egyezik_hivas = r.hivasban;
    poz.elotte = r.elotte;
    poz.osszehasonlitas = r.j;
    poz.eredmeny = eredmeny;
    poz.szam = szam;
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

// What the textbook's Egyezik answers at its next position: where the
// code's returned a number, the answer it is held to is the textbook's own,
// so only its comparisons tell; what the caller made of the number shows in
// the positions that follow.
bool TankonyvValasza()
{
    const std::int64_t k = gyors.tk;
    if (k < 0 || k > r.n - r.m) {
        return false;
    }
    std::int64_t c = 0;
    while (c < r.m && r.sd[k + c] == r.pd[c]) {
        ++c;
    }
    return c == r.m;
}

void TankonyvUtan(bool eredmeny)
{
    gyors.tankonyv_kesz = eredmeny || gyors.tk >= r.n - r.m;
    gyors.tankonyv_talalt = eredmeny;
    ++gyors.tk;
}

} // namespace

namespace belso {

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

void Zar(bool eredmeny, bool megallitva, std::optional<std::int64_t> szam)
{
    Magany();
    KiirtNemLatszik();
    Pozicio poz = Rekord(eredmeny, szam);
    const bool valasz = szam ? TankonyvValasza() : eredmeny;
    poz.megallitva = megallitva;
    if (!r.elteres && !megallitva) {
        Tankonyv& t = r.nyom.tankonyv;
        if (gyors.tankonyv_kesz) {
            r.elteres = true;
            t.elteres = Elteres::Tobb;
            t.k = r.sorszam - 1;
            t.kod = poz;
        } else if (!Tankonyvi(valasz)) {
            r.elteres = true;
            t.elteres = Elteres::Mashol;
            t.k = r.sorszam - 1;
            t.kod = poz;
        } else {
            TankonyvUtan(valasz);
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

} // namespace belso

void Kezd(std::int64_t i, unsigned sor)
{
    if (!gyors.fut) {
        RejtettHivas(i);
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
        RejtettVege();
        return;
    }
    Anyagiasit();
    Zar(eredmeny);
}

void VegeSzam(std::int64_t szam)
{
    if (!gyors.fut) {
        RejtettVege();
        return;
    }
    Anyagiasit();
    Zar(false, false, szam);
}

namespace {

// A read of a string that is neither the text nor the word. A part that
// substr copied of one of them reads there, at its place in it (never taken
// fast: the fast path knows no copies); any other is counted apart.
const char& MasikOlvasasa(const KovetettSzoveg& x, Hely k, const char& c, bool nem_definialt)
{
    if (x.eredet == Honnan::Egyik || nem_definialt) {
        ++r.nyom.kivul;
        return c;
    }
    if (gyors.be) {
        Anyagiasit();
    }
    gyors.szabad = false;
    OlvasasSzamol();
    Parosit(x.eredet, x.eltolas + k.index, c, k.sor);
    return c;
}

} // namespace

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
            return x.Tartalom().at(static_cast<std::size_t>(k.index));
        }
        return nem_definialt ? nulla : x.Tartalom()[static_cast<std::size_t>(k.index)];
    }
    if (at && (k.index < 0 || k.index >= meret)) {
        // Whether it ends the program is known only where main is left; one
        // thrown before this read was caught, since the program went on.
        if (r.dobott && !r.nyom.elkapott) {
            r.nyom.elkapott = r.dobott;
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
        return MasikOlvasasa(x, k, c, nem_definialt);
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
    OlvasasSzamol();
    Parosit(honnan, k.index, c, k.sor);
    return c;
}

} // namespace kovetes
