/*
 * Composes the user's messages as strings and leaves printing to the caller. The functions pass
 * their own Hungarian wording through Irva, which adapts it to the output, while a word, path or
 * option from the caller is joined on outside that call and so keeps its exact bytes. They share
 * no changing state and can be called in any order.
 */
#include "uzenetek.h"

#include "nevelo.h"

#include <string>

using std::string;

string Irva(Iras iras, const string& utf8)
{
    // Konzol alone is converted; any other value, including one added to the enum later, gets the
    // accents unchanged.
    return iras == Iras::Konzol ? EkezetNelkul(utf8) : utf8;
}

string BomMegjegyzes(Iras iras)
{
    // The text warns about n because the mark shifts the count: a line of 4 ASCII letters after it
    // has n = 3 + 4 = 7.
    return Irva(iras, "A t2.txt UTF-8 bájtsorrend-jellel (BOM: EF BB BF) kezdődik. A választ ez "
                      "nem változtatja meg, de ez a 3 bájt a szöveg elejéhez tartozik: "
                      "beleszámít az n-be.");
}

string Utf16Megjegyzes(Iras iras, bool kis_vegu)
{
    // The explicit string is needed because two character pointers cannot be added. FF FE is the
    // mark of the little-endian form, FE FF of the big-endian one.
    return Irva(iras, string("A t2.txt UTF-16 kódolású (BOM: ") + (kis_vegu ? "FF FE" : "FE FF") +
                          "): minden betű két bájt, a keresés pedig bájtokat hasonlít össze, "
                          "ezért a válasza nem megbízható. Jegyzettömb: Fájl > Mentés másként, "
                          "Kódolás: UTF-8.");
}

string AnsiMegjegyzes(Iras iras, unsigned char bajt)
{
    static const char* const hex = "0123456789ABCDEF";
    // The two digits are the high and low four bits: 0xE1 is 225, 225 / 16 = 14 gives E and 225 %
    // 16 = 1 gives 1. As bajt is unsigned, both indexes stay within 0 to 15. The braces make a
    // string of two characters; parentheses would choose the constructor that takes a count and a
    // character.
    const string ertek{hex[bajt / 16], hex[bajt % 16]};
    // The console's steps write the byte as a C++ escape, the page's as its
    // two hex digits in a dark cell.
    const string bajtja = "egy bájt, amelynek értéke hexadecimálisan " + ertek;
    // The inserted byte can go through Irva with the rest, since it is written in ASCII hex
    // digits, while the accented words around it need the conversion. The test is for Oldal so
    // that both kinds of console get the escape form.
    return Irva(iras, "A t2.txt-ben nem UTF-8 bájtok is vannak, így valószínűleg ANSI kódolású. "
                      "Ez jó, ha a szöveg és a szó is így van mentve. ANSI-ban minden ékezetes "
                      "betű egyetlen bájt; a lépésekben így látszik: " +
                          (iras != Iras::Oldal ? "\\x" + ertek + " = " + bajtja + "."
                                               : ertek + ", sötét mezőben (" + bajtja + ")."));
}

string CsakAzElsoSzo(Iras iras, const string& szo)
{
    // Irva is called separately for the text on either side of szo. Converting the joined string
    // would strip the accents of the word too, and the message would then quote a word other than
    // the one searched for.
    return Irva(iras, "A lepesenkent csak az első szót keresi: \"") + szo +
           Irva(iras, "\". A billentyűzetről olvasott szó nem lehet szóközös; szóközös "
                      "kifejezést a t2.txt 2. sorába írhatsz.");
}

string Segitseg(Iras iras)
{
    // The options, the limit of 30 positions and the exit codes are plain text here, so a change
    // to the behaviour needs a matching edit by hand. The backslashes are doubled so that the
    // reader sees \xC3 as typed instead of the byte it stands for. By the quoted formula, n = 5
    // and m = 2 allow at most (5 - 2 + 1) * 2 = 8 comparisons.
    return Irva(
        iras, "Használat: lepesenkent [-b | --billentyuzet] [-t | --tomor] [--html] [-h | --help]\n"
              "\n"
              "Lépésről lépésre megmutatja a szokereso keresését (az Egyezik és a Feladat\n"
              "függvényt) úgy, ahogy a fordításkor az src/main.cpp-ben állt.\n"
              "A zipben kapott lepesenkent.exe a program eredeti kódját mutatja. Ha átírod\n"
              "az src/main.cpp-t, és a projektet CMake-kel újrafordítod, a te kódod lépéseit\n"
              "látod.\n"
              "Bemenet: annak a mappának a t2.txt-je, ahonnan indítod, mint a szokeresonél\n"
              "(1. sor a szöveg, 2. sor a szó). -b, --billentyuzet: a billentyűzetről kéri be\n"
              "a szöveget és a szót; ekkor a szöveg egy egész sor, a szó viszont egyetlen,\n"
              "szóköz nélküli szó.\n"
              "Kódolás: UTF-8 (BOM-mal vagy anélkül) vagy ANSI; UTF-16 (Unicode) kódolású\n"
              "fájlra a válasz nem megbízható, azt mentsd el UTF-8 kódolással.\n"
              "Kimenet: minden kipróbált i kezdőpozícióra a szöveg (s), alatta a szó (p) az\n"
              "i. bájttól kezdve, alattuk az összehasonlítások jele (= egyező, x eltérő);\n"
              "a nem kiírható bájtok C++-os jelöléssel (\\t, \\0, \\xC3: egy bájt, amelynek\n"
              "értéke hexadecimálisan C3). Utána a válasz, ugyanaz, mint a szokeresoé (benne\n"
              "van / Nincs benne), a kipróbált kezdőpozíciók és az összehasonlítások száma,\n"
              "és az összehasonlítások legnagyobb lehetséges száma: (n - m + 1) * m. Ha a\n"
              "kód másképp keres, mint a tankönyvi keresés, ezt is megmondja. Az első 30\n"
              "kezdőpozíciót és az utolsót megmutatja, a közöttük levőket egy sor összegzi.\n"
              "-t, --tomor: kezdőpozíciónként egyetlen sor.\n"
              "--html: a lépéseket a lepesek.html oldalba írja (ebbe a mappába), és kiírja a\n"
              "választ; nyisd meg az oldalt egy böngészőben, és lépkedj rajta a nyilakkal.\n"
              "Hibák: Hibás fájlnév, Túl hosszú sor, Írási hiba (kilépési kód 1), mint a\n"
              "szokeresonél; ismeretlen kapcsoló: 2.\n");
}

string IsmeretlenKapcsolo(const string& kapcsolo, Iras iras)
{
    return Irva(iras, "Ismeretlen kapcsoló: ") + kapcsolo + " (lepesenkent --help)";
}

string IrasiHiba(const string& mibe, Iras iras)
{
    // An empty mibe drops the colon as well, leaving the bare message; with lepesek.html the text
    // ends in ": lepesek.html".
    return Irva(iras, "Írási hiba") + (mibe.empty() ? string() : ": " + mibe);
}

string TulHosszuSor(Iras iras)
{
    return Irva(iras, "Túl hosszú sor");
}

string HibasFajlnevItt(const string& mappa, Iras iras)
{
    return Irva(iras, "Hibás fájlnév (a t2.txt-t ebben a mappában kereste: ") + mappa + ")";
}

string ElavultKod(const string& forras, Iras iras)
{
    // The source's path sits between two converted pieces, so accents in a folder name survive and
    // the path can still be copied from the message.
    return Irva(iras, "Ez a lepesenkent a forrás (") + forras +
           Irva(iras, ") egy korábbi változatából készült: a mostani kód még nem fordult le. "
                      "Fordítsd újra (cmake --workflow --preset run), és ha lefordult, "
                      "indítsd újra.");
}

string OldalKesz(const string& hely, Iras iras)
{
    return Irva(iras, "Kész a lepesek.html, nyisd meg egy böngészőben") +
           (hely.empty() ? string() : ": " + hely);
}

string UresSor(Iras iras)
{
    return Irva(iras, "(Üres sor. Írd be a keresett szót, szóköz nélkül.)");
}
