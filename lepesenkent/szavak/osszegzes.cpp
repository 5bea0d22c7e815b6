/*
 * Puts together what is said after the trace: what the program printed, its verdict, the counts
 * with their bound, the difference from the textbook scan, and the notes. Osszegzes sets the order
 * and leaves out the blocks that come back empty. Its own text is gathered in one stream and goes
 * through Irva once at the end, while ProgramKimenete converts its own sentences, because the
 * program's lines between them must stay as they were printed. The recording is only read here.
 */
#include "lepesek.h"

#include "nevek.h"
#include "nevelo.h"
#include "uzenetek.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

using kovetes::Lepes;
using kovetes::NINCS;
using kovetes::Nyomkovetes;
using kovetes::Pozicio;
using std::int64_t;
using std::string;

// The comparison is exact, with the closing line break: a verdict printed without it, or with an
// extra space, counts as other output, and so does anything on the error output.
bool CsakValasz(const Nyomkovetes& nyom)
{
    return nyom.valaszolt && nyom.kimenet == string(Valasz(nyom.l)) + '\n' &&
           nyom.hibakimenet.empty();
}

string ProgramKimenete(const Nyomkovetes& nyom, Iras iras, bool kiirasaval)
{
    const bool csak_valasz = CsakValasz(nyom);
    string ki;
    // The program's own lines go in as it printed them.
    const auto blokk = [&ki, iras](const char* cim, const string& t) {
        // An empty output gets no heading either.
        if (t.empty()) {
            return;
        }
        ki += Irva(iras, cim);
        std::istringstream sorok(t);
        // Each line is indented to set it apart from the companion's own words. Text without a
        // closing line break still ends in one: "a\nb" becomes two full lines.
        for (string sor; std::getline(sorok, sor);) {
            ki += "  " + sor + '\n';
        }
    };
    // kiirasaval = false leaves out only the quoted output; the sentences below are still given.
    if (!csak_valasz && kiirasaval) {
        blokk("A program kimenete:\n", nyom.kimenet);
        blokk("A program hibakimenete:\n", nyom.hibakimenet);
    }
    // A scan stopped before the program could answer: what it printed until
    // then, and no more.
    if (!nyom.megallt.empty() || !nyom.kivetel.empty()) {
        return ki;
    }
    string mondatok;
    if (!csak_valasz && nyom.kimenet.empty() && nyom.hibakimenet.empty()) {
        mondatok += "A program nem írt ki semmit.\n";
    }
    if (nyom.kilepesi_kod != 0) {
        mondatok += "A program kilépési kódja: " + std::to_string(nyom.kilepesi_kod) + ".\n";
    }
    // Exactly one call is the normal case and gets no sentence.
    if (nyom.feladat_hivasai == 0) {
        mondatok += "A main nem hívta meg a Feladat függvényt, ezért nincsenek lépések.\n";
    } else if (nyom.feladat_hivasai > 1) {
        mondatok +=
            "A main " + std::to_string(nyom.feladat_hivasai) +
            " alkalommal hívta meg a Feladat függvényt; itt az 1. hívás lépései látszanak.\n";
    }
    if (nyom.szo_elobb) {
        mondatok +=
            "A main előbb a szót, aztán a szöveget adta át a Feladat függvénynek, fordított "
            "sorrendben. A lépésekben s mégis a szöveg (a t2.txt 1. sora), p a szó (a "
            "2. sora).\n";
    }
    // Only the sentences are converted here. The headings in ki already were, and the program's
    // own lines must not be.
    return ki + Irva(iras, mondatok);
}

string NemFerEl()
{
    return "a szó hosszabb a szövegnél, sehol sem fér el benne: egyetlen kezdőpozíciót sem "
           "próbál ki";
}

// With n = 6 and m = 2 the bound is (6 - 2 + 1) * 2 = 10. Both results start in lower case and
// have no full stop, because Osszegzes sets them after a comma to end its counts line.
string KorlatSzoveg(int64_t n, int64_t m)
{
    return m > n ? NemFerEl()
                 : "legfeljebb (n - m + 1) * m = " + std::to_string(kovetes::Korlat(n, m));
}

void Osszegzes(std::ostream& konzol, const string& s, const string& p, const Nyomkovetes& nyom,
               Iras iras)
{
    const string kimenet = ProgramKimenete(nyom, iras);
    if (!kimenet.empty()) {
        konzol << kimenet << '\n';
    }
    std::ostringstream ki;
    // A missing verdict is checked first, since nyom.l must not be shown as an answer the program
    // never printed.
    if (!nyom.valaszolt) {
        ki << NincsValasz() << '\n';
    } else if (nyom.nem_definialt) {
        // Not szokereso's answer: past a string the real program reads
        // whatever lies there.
        ki << "Válasz itt: " << Valasz(nyom.l)
           << ", de a lefordított szokereso mást is írhat (lásd lent)\n";
    } else {
        ki << Valasz(nyom.l) << '\n';
    }
    // Without any view of the scan a 0 would read as a measured count, so the line says that the
    // numbers are not visible.
    if (nyom.forditas.szint == kovetes::Szint::Nem) {
        ki << "Kipróbált kezdőpozíciók és összehasonlítások: nem látszanak";
    } else {
        // Positions worked out from comparisons, where there were none.
        const bool nem_latszanak =
            nyom.forditas.szint == kovetes::Szint::Olvasasok && nyom.osszes_pozicio == 0;
        ki << "Kipróbált kezdőpozíciók: "
           << (nem_latszanak ? string("nem látszanak") : std::to_string(nyom.osszes_pozicio))
           << ", összehasonlítások: ";
        // 0 is doubtful only where reads were hidden; a count above 0 is printed even then.
        if (nyom.rejtett && nyom.osszes_osszehasonlitas == 0) {
            ki << "nem látszanak";
        } else {
            ki << nyom.osszes_osszehasonlitas;
        }
        // Told as a part of the total before it, not as an addition: 7, of these 3 in the library,
        // leaves 4 for the code itself.
        if (nyom.konyvtari > 0) {
            ki << " (ebből " << nyom.konyvtari << " a könyvtárban)";
        }
    }
    ki << ", " << KorlatSzoveg(static_cast<int64_t>(s.size()), static_cast<int64_t>(p.size()))
       << '\n';
    const string elteres = TankonyviElteres(nyom);
    if (!elteres.empty()) {
        ki << '\n' << elteres;
    }
    const string megjegyzesek = Figyelmeztetesek(nyom);
    if (!megjegyzesek.empty()) {
        ki << '\n' << megjegyzesek;
    }
    konzol << Irva(iras, ki.str());
}

namespace {

// What the library did for the code, after the trace: its calls that
// compare, each once, with what they compared; those that only copy; and
// the ways past the recorder's sight, where the library compared what was
// read through them or where nothing shows what was.
string KonyvtarSzavai(const Nyomkovetes& nyom)
{
    string ki;
    std::vector<kovetes::KonyvtarHivasa> hol = nyom.konyvtar_kivul;
    for (const Pozicio& poz : nyom.poziciok) {
        for (const kovetes::KonyvtarHivasa& h : poz.konyvtar) {
            const bool volt = std::any_of(hol.begin(), hol.end(), [&](const auto& x) {
                return x.mi == h.mi && x.sor == h.sor;
            });
            if (!volt) {
                hol.push_back(h);
            }
        }
    }
    const auto hasonlito = Hivasok(hol, false);
    if (!hasonlito.empty()) {
        ki += "A könyvtár " + std::to_string(nyom.konyvtari) +
              " összehasonlítást végzett a kód helyett (" + Konyvtari(hasonlito) +
              "): ezeket a lepesenkent abból számolja, amit a hívások kaptak, egyenként nem "
              "látszanak.\n";
    }
    const auto masolo = Hivasok(hol, true);
    if (!masolo.empty()) {
        ki += "A " + Konyvtari(masolo) + " csak másol, nem hasonlít össze.\n";
    }
    // A pointer handed to strncmp or memcmp on its own line: what is read
    // through it, the library compared, and it is counted above.
    std::vector<kovetes::KonyvtarHivasa> atadva;
    std::vector<kovetes::KonyvtarHivasa> rejtve;
    // Sorted by line alone: a c_str in the same line as a strncmp or memcmp goes to atadva, and
    // one in any other line to rejtve, where its reads are reported as unseen.
    for (const kovetes::KonyvtarHivasa& h : nyom.lathatatlan) {
        const bool c = std::any_of(hasonlito.begin(), hasonlito.end(), [&h](const auto& x) {
            return x.sor == h.sor &&
                   (x.mi == kovetes::Konyvtar::Strncmp || x.mi == kovetes::Konyvtar::Memcmp);
        });
        if (c) {
            atadva.push_back(h);
        } else {
            rejtve.push_back(h);
        }
    }
    if (!atadva.empty()) {
        ki += "Amit a kód a " + Konyvtari(atadva) +
              " útján olvas, azt ugyanabban a sorban a könyvtár hasonlítja össze: ezek "
              "fent számolva vannak.\n";
    }
    if (!rejtve.empty()) {
        ki += "A kód nemcsak s[...]-vel és p[...]-vel olvas (" + Konyvtari(rejtve) +
              "): ezeket az olvasásokat a lepesenkent nem látja.\n";
    }
    return ki;
}

} // namespace

string Figyelmeztetesek(const Nyomkovetes& nyom)
{
    using kovetes::Honnan;
    string ki;
    // Only the first read outside a string is described, however many followed.
    if (nyom.nem_definialt) {
        const kovetes::Kivul& k = nyom.elso_kivul;
        const char* const nev = k.honnan == Honnan::Szoveg ? "s"
                                : k.honnan == Honnan::Szo  ? "p"
                                                           : "t";
        const char* const mi = k.honnan == Honnan::Szoveg ? "a szövegen"
                               : k.honnan == Honnan::Szo  ? "a szón"
                                                          : "a szövegen";
        // The ending after the bracket follows the index as it is read aloud: 4 gives s[4]-et, 6
        // gives s[6]-ot.
        ki += string("Nem definiált viselkedés: a kód ") + nev + "[" + std::to_string(k.index) +
              "]-" + Targyrag(k.index) + " olvasta (" + Sor(k.sor) + "), " + mi +
              " kívül (hossza " + std::to_string(k.hossz) +
              "). A lepesenkent itt 0-nak veszi; a szokereso azt olvassa, ami ott a memóriában "
              "van, így mást "
              "is válaszolhat, vagy le is állhat.\n";
    }
    // Separate from the note above: at() throws instead of reading past the end, so a caught
    // exception is defined behaviour and the scan simply goes on. elkapott may be read only inside
    // this check.
    if (nyom.elkapott) {
        ki += "A kód az " + AtKivul(*nyom.elkapott) +
              " kivételét (std::out_of_range) maga elkapta, és folytatta: a szokereso itt nem "
              "áll le.\n";
    }
    ki += KonyvtarSzavai(nyom);
    if (nyom.kiirt_sor != 0) {
        ki += "A kód kiírja, amit olvas (" + Sor(nyom.kiirt_sor) +
              "), és a lepesenkent nem látja, hogy a kiírt karaktereket össze is hasonlítja-e: "
              "ezeket nem számolja összehasonlításnak, és a tankönyvi kereséssel sem veti "
              "össze.\n";
    }
    if (nyom.kivul > 0) {
        ki += "Megjegyzés: " + std::to_string(nyom.kivul) +
              " olvasás más szövegből, vagy párja nélkül; ezek nem látszanak.\n";
    }
    return ki;
}
