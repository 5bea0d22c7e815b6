/*
 * Turns a recorded scan into the sentences the page shows at each step. OldalLepesei goes through
 * the kept positions in order and has Kezdet, Osszehasonlitas and Vege word each one, then Vegszo
 * closes the whole. Where the recording is marked as differing from the textbook scan, Tankonyvi
 * adds the tk_ texts, in lists that line up index by index with the position's comparisons.
 * Nothing is kept between calls: every sentence comes from the recording, the text s and the word
 * p.
 */
#include "lepesmondatok.h"

#include "lepesek.h"
#include "nevek.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using kovetes::Lepes;
using kovetes::NINCS;
using kovetes::Nyomkovetes;
using kovetes::Pozicio;
using std::int64_t;
using std::string;

namespace {

// A plain char pointer, so each use below wraps the literal beside it in a std::string: two
// pointers cannot be joined with +.
const char* const TANKONYV = "A tankönyvi keresés ";

string Logikai(bool l)
{
    return l ? "true" : "false";
}

// What the code's Egyezik returned at a position, in its own type: true or
// false, or the number where it gave one.
string Erteke(const Pozicio& poz)
{
    // The number goes before the verdict: an Egyezik that returned 2 is shown as 2, not as true.
    return poz.szam ? std::to_string(*poz.szam) : Logikai(poz.eredmeny);
}

// One side of a comparison: s[2] = 'a', or where it lies outside.
string Cellaja(const char* nev, int64_t k, const string& t)
{
    const bool szoveg = string(nev) == "s";
    const string ki = string(nev) + "[" + std::to_string(k) + "]";
    const auto n = static_cast<int64_t>(t.size());
    // s[n] and p[m] are the strings' closing null byte, which [] may reach.
    if (k == n) {
        return ki + " = 0 (" + (szoveg ? "a szöveg" : "a szó") + " végét jelző nulla bájt)";
    }
    // Must come before the byte is read below: k may be negative or past the end here, and t[k]
    // would then be undefined. The case k == n has already returned.
    if (k < 0 || k > n) {
        return ki + " (" + (szoveg ? "a szövegen" : "a szón") + " kívül)";
    }
    // Unsigned, or a byte above 0x7F could turn negative and index the digit table below its
    // start. The byte 0xC3 is 195: 195 / 16 = 12 gives C, 195 % 16 = 3 gives 3, so it shows as
    // 0xC3.
    const auto b = static_cast<unsigned char>(t[static_cast<std::size_t>(k)]);
    if (b == ' ') {
        return ki + " = ' ' (szóköz)";
    }
    if (b > 0x20 && b < 0x7F) {
        return ki + " = '" + static_cast<char>(b) + "'";
    }
    const char* const jegyek = "0123456789ABCDEF";
    return ki + " = 0x" + jegyek[b / 16] + jegyek[b % 16];
}

// The sides a comparison read, joined: "s[1] = 'a' és p[0] = 'a'".
string Oldalai(const Lepes& l, const string& s, const string& p)
{
    // NINCS marks a side that was not read. With one side missing only the other is named, without
    // the joining word; with both missing the result is empty.
    string ki;
    if (l.s != NINCS) {
        ki = Cellaja("s", l.s, s);
    }
    if (l.p != NINCS) {
        ki += (ki.empty() ? "" : " és ") + Cellaja("p", l.p, p);
    }
    return ki;
}

// The opening sentence of the e-th kept position; e must be a valid index of poziciok. Three
// cases, tried in this order: a repeated call at the same i, a position worked out from the
// comparisons, and a plain call of Egyezik.
string Kezdet(const Nyomkovetes& nyom, std::size_t e)
{
    const Pozicio& poz = nyom.poziciok[e];
    const string sorszam = Csoport(poz.sorszam);
    const string i = std::to_string(poz.i);
    // Called again at the same i: a call, not a new position.
    if (e > 0 && nyom.poziciok[e - 1].i == poz.i && poz.egyezik_hivas) {
        return sorszam +
               ". hívás: a Feladat újra meghívja az Egyezik függvényt, ugyanazzal az i = " + i +
               " értékkel (az i nem nőtt).";
    }
    if (poz.szamolt) {
        return sorszam + ". kipróbált kezdőpozíció: " +
               (poz.egyezik_hivas
                    ? ""
                    : "a kód itt nem az Egyezik függvényt hívja, hanem maga hasonlít össze. ") +
               "Az összehasonlításaiból számolva a szó az i = " + i +
               " helyen áll; ez nem a kód i változója.";
    }
    return sorszam + ". kipróbált kezdőpozíció: a Feladat meghívja az Egyezik függvényt, i = " + i +
           ".";
}

string Osszehasonlitas(const Lepes& l, const string& s, const string& p)
{
    // The verdict is told only where both sides are known; otherwise l.egyenlo is not consulted.
    const bool par = l.s != NINCS && l.p != NINCS;
    return "Összehasonlítás: " + Oldalai(l, s, p) + ": " +
           (!par        ? "az eredményt nem tudni."
            : l.egyenlo ? "egyeznek, l = true."
                        : "eltérnek, l = false.");
}

// Closes a position. The sentences are collected first and joined with single spaces at the end,
// so each of them can be left out without leaving a gap. m is the word's length, needed only for
// the empty word.
string Vege(const Pozicio& poz, int64_t m)
{
    std::vector<string> mondatok;
    if (poz.megallitva) {
        mondatok.emplace_back("Itt a keresés megállt.");
    } else if (poz.egyezik_hivas) {
        mondatok.push_back("Az Egyezik visszatérési értéke: " + Erteke(poz) + ".");
        // A number is a match only as its caller took it: where it stopped.
        if (poz.szam && poz.eredmeny) {
            mondatok.emplace_back("A Feladat ezt egyezésnek vette: itt megállt.");
        }
    }
    const string hasonlit = Konyvtari(Hivasok(poz.konyvtar, false));
    const string masol = Konyvtari(Hivasok(poz.konyvtar, true));
    if (poz.nem_latszik) {
        mondatok.emplace_back("Ezen a kezdőpozíción az összehasonlítások nem látszanak.");
    } else if (hasonlit.empty() || poz.osszehasonlitas != 0) {
        mondatok.push_back("Ezen a kezdőpozíción " + Csoport(poz.osszehasonlitas) +
                           " összehasonlítás történt.");
    }
    // A match after 0 comparisons would look like a mistake to a learner, so the empty word gets
    // its reason.
    if (m == 0 && poz.eredmeny && poz.osszehasonlitas == 0) {
        mondatok.emplace_back("Az üres szónak nincs egyetlen bájtja sem, így nincs mit "
                              "összehasonlítani: az üres szó minden szövegben benne van.");
    }
    if (!hasonlit.empty()) {
        mondatok.push_back("A könyvtár " + Csoport(poz.konyvtari) +
                           " összehasonlítást végzett itt (" + hasonlit +
                           "); ezeket a lepesenkent abból számolja, amit a hívások kaptak, "
                           "egyenként nem látszanak.");
    }
    if (!masol.empty()) {
        mondatok.push_back("A " + masol + " csak másol, nem hasonlít össze.");
    }
    string ki;
    for (const string& mondat : mondatok) {
        ki += (ki.empty() ? "" : " ") + mondat;
    }
    return ki;
}

string Vegszo(const Nyomkovetes& nyom, int64_t n, int64_t m, const string& leallas)
{
    string ki;
    // No position tried: the loop's condition was false before its first round.
    if (nyom.poziciok.empty() && nyom.kihagyott_poziciok == 0) {
        ki = "A Feladat ciklusának feltétele (a kiemelt sor) már az első kör előtt hamis";
        // The difference is written as a minus sign and m - n, which is positive here: with n = 2
        // and m = 5 the condition reads 0 <= −3.
        ki += m > n ? ": i = 0 mellett az i <= n − m azt jelenti, hogy 0 <= −" +
                          std::to_string(m - n) +
                          ", ez pedig nem igaz, mert a szó hosszabb a szövegnél. "
                    : string(", ezért egyetlen kezdőpozíció sem került sorra. ");
    }
    return ki + "Vége: " + Csoport(nyom.osszes_pozicio) + " kipróbált kezdőpozíció, " +
           Csoport(nyom.osszes_osszehasonlitas) + " összehasonlítás. " +
           (leallas.empty() ? string("A program válasza fent látható.") : leallas);
}

// The textbook beside the code at one position kept: the textbook tries
// the position of the same number (sorszam), from its first.
void Tankonyvi(PozicioMondatai& ki, const Pozicio& poz, const Nyomkovetes& nyom, const string& s,
               const string& p)
{
    const kovetes::Tankonyv& tk = nyom.tankonyv;
    const auto n = static_cast<int64_t>(s.size());
    const auto m = static_cast<int64_t>(p.size());
    // Positions are paired by their number, not by i: sorszam counts from 1 and the textbook's i
    // from 0, so the 3rd position tried stands beside i = 2.
    const int64_t ti = poz.sorszam - 1;
    // The last position the textbook tries: where it found the word, else the last one where the
    // word fits. With n = 6, m = 3 and no match that is 3, so a 5th position (ti = 4) has no
    // counterpart.
    const int64_t utolso = tk.hol >= 0 ? tk.hol : n - m;
    // Both lists get one slot for each comparison listed before any return, so an index into
    // lepesek is valid in them too. An empty slot means there is nothing different to tell.
    ki.tk_lepesek.assign(poz.lepesek.size(), string());
    ki.tk_parok.assign(poz.lepesek.size(), std::nullopt);
    if (ti > utolso) {
        const string mondat =
            TANKONYV + string("ezt a kezdőpozíciót már nem próbálja ki: ") +
            (tk.hol >= 0
                 ? "az i = " + std::to_string(tk.hol) + " kezdőpozíción megtalálta a szót."
                 : "a szó i = " + std::to_string(n - m) + " után már nem fér el a szövegben.");
        ki.tk_kezdet = ki.tk_kihagyva = ki.tk_vege = mondat;
        ki.tk_lepesek.assign(poz.lepesek.size(), mondat);
        // Leaving here also protects the indexing below: after this point ti is a position where
        // the word fits in the text. tk_parok stays without pairs, as the textbook compares
        // nothing here.
        return;
    }
    // Differs for example when the code starts at i = 1: its 1st position then stands beside the
    // textbook's i = 0.
    if (poz.i != ti) {
        ki.tk_kezdet = TANKONYV + string("itt az i = ") + std::to_string(ti) +
                       " kezdőpozíciót próbálja ki, a kód az i = " + std::to_string(poz.i) +
                       " kezdőpozíciót.";
    }
    const kovetes::Proba pr = kovetes::TankonyviProba(s, p, ti);
    // Library comparisons count as well, so code that leaves the work to a library call is not
    // reported as different when the sums agree.
    const int64_t kod = poz.osszehasonlitas + poz.konyvtari;
    // Where the comparisons are not visible their count proves nothing, so only the results are
    // set against each other.
    if (poz.eredmeny != pr.egyezik || (!poz.nem_latszik && kod != pr.c)) {
        ki.tk_vege = TANKONYV + string("ezen a kezdőpozíción ") + Csoport(pr.c) +
                     " összehasonlítást végez, az eredménye " + Logikai(pr.egyezik) +
                     "; a kód itt " +
                     (poz.nem_latszik ? string("(az összehasonlításai nem látszanak)")
                                      : Csoport(kod) + " összehasonlítást végez,") +
                     " az eredménye " + Erteke(poz) + ".";
    }
    for (std::size_t k = 0; k < poz.lepesek.size(); ++k) {
        // The k-th comparison listed is the k-th made while none are left out before it.
        if (poz.kihagyva > 0 && k >= kovetes::LEPESEK) {
            break;
        }
        const Lepes& l = poz.lepesek[k];
        const auto j = static_cast<int64_t>(k);
        // The textbook has finished by its pr.c-th comparison. If it met a difference at once,
        // pr.c is 1, and the code's second comparison (j = 1) has no pair beside it. The check
        // also keeps ti + j and j inside the strings for the reads below.
        if (j >= pr.c) {
            ki.tk_lepesek[k] = TANKONYV + string("ezen a kezdőpozíción ") + Csoport(pr.c) +
                               " összehasonlítás után megáll (" +
                               (pr.egyezik ? "megtalálta a szót" : "eltérést talált") +
                               "), ez az összehasonlítás nála nincs. A kód itt ezt a párt "
                               "hasonlítja össze: " +
                               Oldalai(l, s, p) + ".";
            continue;
        }
        // The textbook's j-th comparison is s[ti + j] with p[j]. Code that goes through a
        // three-letter word backwards starts with s[ti + 2] and p[2] instead, so its first slot
        // gets a sentence and a pair.
        if (l.s == ti + j && l.p == j) {
            continue;
        }
        const bool egyeznek = s[static_cast<std::size_t>(ti + j)] == p[static_cast<std::size_t>(j)];
        ki.tk_lepesek[k] = TANKONYV + string("itt ezt a párt hasonlítja össze (T): ") +
                           Cellaja("s", ti + j, s) + " és " + Cellaja("p", j, p) + " (" +
                           (egyeznek ? "egyeznek" : "eltérnek") +
                           "); a kód ezt: " + Oldalai(l, s, p) + ".";
        ki.tk_parok[k] = std::make_pair(ti + j, j);
    }
}

} // namespace

string Csoport(int64_t x)
{
    const string jegyek = std::to_string(x);
    const std::size_t eleje = x < 0 ? 1 : 0;
    string ki = jegyek.substr(0, eleje);
    for (std::size_t k = eleje; k < jegyek.size(); ++k) {
        // A separator goes where the digits left are a multiple of three: in 12345 before the 3,
        // with 3 left. Without k > eleje, 123 would start with one, and -123 would have one after
        // its sign.
        if (k > eleje && (jegyek.size() - k) % 3 == 0) {
            ki += "\xE2\x80\xAF"; // U+202F
        }
        ki += jegyek[k];
    }
    return ki;
}

LepesekMondatai OldalLepesei(const string& s, const string& p, const Nyomkovetes& nyom,
                             const string& leallas)
{
    // Signed lengths, so that n - m can go below 0 where the word is longer than the text.
    const auto n = static_cast<int64_t>(s.size());
    const auto m = static_cast<int64_t>(p.size());
    LepesekMondatai ki;
    ki.eleje = "Kezdőállapot. A szöveg (s) " + Csoport(n) + " bájt, a szó (p) " + Csoport(m) +
               " bájt" +
               (m > n    ? ": a szó hosszabb a szövegnél, sehol sem fér el benne."
                : m == 0 ? ": a szó üres."
                         : ".") +
               " Az indexelés 0-val kezdődik" + (m > n ? "." : ": i = 0 az első kezdőpozíció.") +
               " Lépj előre a → billentyűvel vagy az Előre gombbal.";
    // Without a difference Tankonyvi is not run, and the tk_ texts and lists stay empty.
    const bool elter = nyom.tankonyv.elteres != kovetes::Elteres::Nincs;
    for (std::size_t e = 0; e < nyom.poziciok.size(); ++e) {
        const Pozicio& poz = nyom.poziciok[e];
        PozicioMondatai pm;
        pm.kezdet = Kezdet(nyom, e);
        for (const Lepes& l : poz.lepesek) {
            pm.lepesek.push_back(Osszehasonlitas(l, s, p));
        }
        if (poz.kihagyva > 0) {
            pm.kihagyva = "… ezen a kezdőpozíción további " + Csoport(poz.kihagyva) +
                          " összehasonlítás történt; ezek nem látszanak egyenként.";
        }
        pm.vege = Vege(poz, m);
        if (elter) {
            Tankonyvi(pm, poz, nyom, s, p);
        }
        ki.poziciok.push_back(std::move(pm));
    }
    if (nyom.kihagyott_poziciok > 0) {
        ki.kihagyott_poziciok = "… további " + Csoport(nyom.kihagyott_poziciok) +
                                " kipróbált kezdőpozíció és " +
                                Csoport(nyom.kihagyott_osszehasonlitasok) +
                                " összehasonlítás; ezek nem látszanak egyenként.";
    }
    ki.valasz = Vegszo(nyom, n, m, leallas);
    if (elter) {
        ki.tk_valasz = TankonyviElteres(nyom);
        // Keeps only the first line of the explanation. Without a line break find gives npos, and
        // min then leaves the text at its full length; resizing to npos would throw.
        ki.tk_valasz.resize(std::min(ki.tk_valasz.size(), ki.tk_valasz.find('\n')));
    }
    return ki;
}
