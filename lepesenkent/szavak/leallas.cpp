/*
 * Puts into Hungarian what the build could not follow in the code and why a scan broke off.
 * Forditasrol does the first from the level and line it is given. Leallas does the second, either
 * quoting the exception or having Megallitva word the recorder's stop. Both return an empty string
 * when there is nothing to tell, and GepiOsszegzes relies on that to choose between Leallas and
 * the textbook comparison.
 */
#include "lepesek.h"

#include "nevek.h"

#include <string>

using std::string;

// What the build could not follow in src/main.cpp, said before the steps.
string Forditasrol(const kovetes::Forditas& f)
{
    const string hol =
        f.sor == 0 ? string() : " (src/main.cpp, " + std::to_string(f.sor) + ". sor)";
    switch (f.szint) {
    case kovetes::Szint::Teljes:
        return "";
    case kovetes::Szint::Olvasasok:
        return "A lepesenkent az Egyezik hívásait nem tudja külön követni" + hol +
               ": a kezdőpozíciókat az összehasonlításokból számolja.";
    case kovetes::Szint::Nem:
        return "A lepesenkent ennek a kódnak az olvasásait nem tudja követni" + hol +
               ": a választ a program írja ki, a lépései nem látszanak.";
    case kovetes::Szint::Futtathatatlan:
        return "A lepesenkent nem tudja lefuttatni a kódot" + hol + ", így nincs mit mutatnia.";
    }
    return "";
}

namespace {

// Why the recorder stopped the scan: what it counted against what a scan
// that ends needs.
string Megallitva(const kovetes::Megallitas& m)
{
    // For the second call of Feladat onwards the sentences leave out helyek and m, and give only
    // the count and, for Olvasasok, the position i.
    if (m.feladat > 1) {
        // A search not traced, on strings that may be other than the file's.
        const string melyik = "a main " + std::to_string(m.feladat) +
                              ". Feladat-hívásában (ennek lépései nem látszanak) ";
        switch (m.miert) {
        case kovetes::Megallas::Nem:
            return "";
        case kovetes::Megallas::Hivasok:
            return melyik + "a Feladat már " + std::to_string(m.hany) +
                   " alkalommal hívta meg az Egyezik függvényt, többször, mint ahány kezdőpozíció "
                   "lehet: "
                   "végtelen ciklus? Nő az i?";
        case kovetes::Megallas::Olvasasok:
            return melyik + "az Egyezik az i = " + std::to_string(m.i) + " kezdőpozíción már " +
                   std::to_string(m.hany) +
                   " karaktert olvasott, több mint négyszer annyit, mint amilyen hosszú a szöveg "
                   "vagy a szó: végtelen ciklus?";
        case kovetes::Megallas::Kivul:
            return melyik + "a Feladat már " + std::to_string(m.hany) +
                   " karaktert olvasott, többet, mint a legtöbb lehetséges összehasonlítás "
                   "kétszerese: végtelen ciklus?";
        }
    }
    switch (m.miert) {
    case kovetes::Megallas::Nem:
        return "";
    case kovetes::Megallas::Hivasok:
        // With n = 5 and m = 3, helyek is 3 and the sentence sets the calls against those 3
        // starts. With n = 2 and m = 3 there is no start to count, so it says that the word is
        // longer than the text.
        return "a Feladat már " + std::to_string(m.hany) +
               " alkalommal hívta meg az Egyezik függvényt, pedig " +
               (m.helyek > 0 ? "csak n - m + 1 = " + std::to_string(m.helyek) + " kezdőpozíció van"
                             : string("a szó hosszabb a szövegnél")) +
               ": végtelen ciklus? Nő az i?";
    case kovetes::Megallas::Olvasasok:
        return "az Egyezik az i = " + std::to_string(m.i) + " kezdőpozíción már " +
               std::to_string(m.hany) + " karaktert olvasott, pedig a szó csak " +
               std::to_string(m.m) + " karakter hosszú: végtelen ciklus?";
    case kovetes::Megallas::Kivul:
        // This count covers the reads of the whole Feladat, so no position is named.
        return "a Feladat már " + std::to_string(m.hany) +
               " karaktert olvasott, többet, mint a legtöbb lehetséges összehasonlítás "
               "kétszerese: végtelen ciklus?";
    }
    return "";
}

} // namespace

string Leallas(const kovetes::Nyomkovetes& nyom)
{
    // Where both are set, the exception is told and the stop is not. The detail from AtKivul is
    // added only if at_kivul holds a value, which must be tested before it is dereferenced.
    if (!nyom.kivetel.empty()) {
        return "A szokereso itt leállna: " + nyom.kivetel +
               (nyom.at_kivul ? ": " + AtKivul(*nyom.at_kivul) : string());
    }
    if (!nyom.megallt.empty()) {
        // Megallitva gives only what follows the colon, which is why its sentences begin in lower
        // case.
        return "A lepesenkent megállította a keresést: " + Megallitva(nyom.megallt);
    }
    return "";
}
