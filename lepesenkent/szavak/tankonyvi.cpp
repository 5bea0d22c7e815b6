/*
 * Puts into Hungarian sentences how a traced search departs from the textbook search, working from
 * the comparison of the two already stored in the trace. TankonyviElteres picks the text by the
 * kind of departure; for one at a tried position it narrows down from the position to the first
 * differing comparison, then lets ProbaElterese add the totals. An empty result means there is
 * nothing to report, and any other result ends with the textbook's answer. Nothing in the trace is
 * changed.
 */
#include "lepesek.h"

#include "ertekek.h"
#include "nevek.h"
#include "nevelo.h"

#include <string>

using kovetes::Lepes;
using kovetes::NINCS;
using kovetes::Nyomkovetes;
using kovetes::Pozicio;
using std::int64_t;
using std::string;

namespace {

// At the position where the code first does otherwise: how many it
// compared there and what it found, against the textbook's, where they
// differ; only the answer where its comparisons were not seen.
string ProbaElterese(const Pozicio& kod, const kovetes::Tankonyv& t)
{
    const string hol = "Az i = " + std::to_string(t.i) + " kezdőpozíción ";
    if (!kod.egyezik_hivas) {
        return hol + "a kód nem az Egyezik függvénnyel hasonlít össze, hanem maga.\n";
    }
    if (kod.nem_latszik) {
        return kod.eredmeny == t.egyezik
                   ? string()
                   : hol + "a tankönyvi keresés " + Igen(t.egyezik) +
                         ", ez a kód (összehasonlításai nem látszanak) " + Valasza(kod) + ".\n";
    }
    // Both counters belong to the same try, so they are added before being set against the
    // textbook: 2 + 1 equals its 3, and with equal answers no sentence is made.
    const int64_t c = kod.osszehasonlitas + kod.konyvtari;
    if (c == t.c && kod.eredmeny == t.egyezik) {
        return "";
    }
    return hol + "a tankönyvi keresés " + std::to_string(t.c) + " összehasonlítás után " +
           Igen(t.egyezik) + ", ez a kód " + std::to_string(c) + " összehasonlítás után " +
           Valasza(kod) + ".\n";
}

} // namespace

string TankonyviElteres(const Nyomkovetes& nyom)
{
    using kovetes::Elteres;
    const kovetes::Tankonyv& t = nyom.tankonyv;
    string ki;
    switch (t.elteres) {
    case Elteres::Nincs:
        return "";
    case Elteres::Mashol: {
        const Pozicio& kod = t.kod;
        ki = "Ez nem a tankönyvi keresés: " + NeveloSorszam(t.k + 1) +
             " kipróbált kezdőpozíción másképp jár el.\n";
        // With different starting positions, pairing up the comparisons would say nothing useful,
        // so the case ends here; the closing sentence with the textbook's answer is still added
        // after the switch.
        if (kod.i != t.i) {
            ki += "A tankönyvi keresés itt az i = " + std::to_string(t.i) +
                  " kezdőpozíciót próbálja ki, ez a kód az i = " + std::to_string(kod.i) +
                  " kezdőpozíciót.\n";
            break;
        }
        // The first comparison that is not the textbook's s[i + j] and p[j].
        std::size_t j = 0;
        // The size test comes first so that lepesek[j] is not read past its end. With t.i = 4 and
        // the pairs (4, 0), (5, 1), (5, 2), j stops at 2, because the textbook would read s[6]
        // there.
        while (j < kod.lepesek.size() && kod.lepesek[j].s == t.i + static_cast<int64_t>(j) &&
               kod.lepesek[j].p == static_cast<int64_t>(j) && j < static_cast<std::size_t>(t.c)) {
            ++j;
        }
        // There is a pair to contrast when both sides have a comparison number j. Where one side
        // merely stopped sooner, ProbaElterese reports the unequal totals instead.
        if (j < kod.lepesek.size() && j < static_cast<std::size_t>(t.c)) {
            const Lepes& l = kod.lepesek[j];
            // NINCS marks the side that has no index in this comparison, so the other side is
            // named alone.
            const string kodban =
                l.s == NINCS   ? "csak p[" + std::to_string(l.p) + "]"
                : l.p == NINCS ? "csak s[" + std::to_string(l.s) + "]"
                               : "s[" + std::to_string(l.s) + "] és p[" + std::to_string(l.p) + "]";
            ki += "Az i = " + std::to_string(t.i) + " kezdőpozíción " +
                  NeveloSorszam(static_cast<int64_t>(j) + 1) +
                  " összehasonlítás a tankönyvi keresésben s[" +
                  std::to_string(t.i + static_cast<int64_t>(j)) + "] és p[" + std::to_string(j) +
                  "], ennél a kódnál viszont " + kodban + ".\n";
            ki += ValtozokElterese(l, t.i, static_cast<int64_t>(j), t.m);
        }
        ki += ProbaElterese(kod, t);
        break;
    }
    case Elteres::Tobb:
        ki =
            "Ez nem a tankönyvi keresés: az i = " + std::to_string(t.kod.i) +
            " kezdőpozíciót is kipróbálja, pedig a tankönyvi keresés addigra megállt, mert " +
            (t.l && t.hol < t.k ? "már megtalálta a szót" : "nincs több hely, ahol a szó elférne") +
            ".\n";
        break;
    case Elteres::Kevesebb:
        ki = "Ez nem a tankönyvi keresés: az i = " + std::to_string(t.i) +
             " kezdőpozíciót már nem próbálja ki, a tankönyvi keresés igen (ott " +
             std::to_string(t.c) + " összehasonlítás után " + Igen(t.egyezik) + ").\n";
        break;
    case Elteres::Valasz:
        ki = "Ez nem a tankönyvi keresés: ugyanazokat a lépéseket teszi, de más választ ad.\n";
        break;
    }
    // Each kind except Nincs gets here. t.hol is put in the text only when t.l says the word was
    // found.
    ki += string("A tankönyvi keresés válasza: ") + Valasz(t.l) +
          (t.l ? " (az i = " + std::to_string(t.hol) + " kezdőpozíción)" : string()) + ".\n";
    return ki;
}
