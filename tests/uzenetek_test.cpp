// The companion's texts, each written once in proper Hungarian: the page
// shows it as it is written, the console without its accents. Whole texts,
// as the learner reads them; what the learner typed stays as typed in both.
#include "rogzites/kovetes.h"
#include "segito.h"
#include "szavak/lepesek.h"
#include "szavak/uzenetek.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace {

using kovetes::Nyomkovetes;

struct TextCase {
    const char* name;
    std::function<std::string(Iras)> text;
    const char* console;
    const char* page;
};

class TextTest : public testing::TestWithParam<TextCase> {};

TEST_P(TextTest, ConsoleWithoutAccentsPageWithThem)
{
    EXPECT_EQ(GetParam().text(Iras::Konzol), GetParam().console);
    EXPECT_EQ(GetParam().text(Iras::Oldal), GetParam().page);
}

// A scan's record with one thing to tell.
Nyomkovetes Kevesebb()
{
    Nyomkovetes nyom;
    nyom.tankonyv.elteres = kovetes::Elteres::Kevesebb;
    nyom.tankonyv.i = 1;
    nyom.tankonyv.c = 3;
    nyom.tankonyv.egyezik = true;
    nyom.tankonyv.l = true;
    nyom.tankonyv.hol = 1;
    return nyom;
}

// A code whose Egyezik returns how many letters matched, and stops one
// comparison short at i = 0: what it gave there is its number, 2-t.
Nyomkovetes SzamotAdRovidebben()
{
    Nyomkovetes nyom;
    kovetes::Tankonyv& t = nyom.tankonyv;
    t.elteres = kovetes::Elteres::Mashol;
    t.c = 3;
    t.egyezik = true;
    t.l = true;
    t.hol = 0;
    t.kod.osszehasonlitas = 2;
    for (std::int64_t j = 0; j < 2; ++j) {
        kovetes::Lepes& l = t.kod.lepesek.emplace_back();
        l.s = j;
        l.p = j;
        l.egyenlo = true;
    }
    t.kod.szam = 2;
    return nyom;
}

// A read past the text's end at index 5: five takes a suffix with an
// accent, "5-öt". And 5 comparisons in the library, named with its call.
Nyomkovetes OtodikKivul()
{
    Nyomkovetes nyom;
    nyom.nem_definialt = true;
    nyom.elso_kivul = {kovetes::Honnan::Szoveg, 5, 4, 13};
    nyom.konyvtari = 5;
    nyom.konyvtar_kivul.push_back({kovetes::Konyvtar::Compare, 9});
    return nyom;
}

// A loop without end, stopped: Feladat called Egyezik 6 times where there
// are 2 positions.
Nyomkovetes Megallitva()
{
    Nyomkovetes nyom;
    nyom.megallt = {kovetes::Megallas::Hivasok, 6, 0, 0, 2};
    return nyom;
}

// An at() past the end of a string that is neither the text nor the word.
Nyomkovetes AtMasikSzovegen()
{
    Nyomkovetes nyom;
    nyom.kivetel = "std::out_of_range";
    nyom.at_kivul = kovetes::Kivul{kovetes::Honnan::Egyik, 3, 2, 13};
    return nyom;
}

INSTANTIATE_TEST_SUITE_P(
    Notes, TextTest,
    testing::Values(
        TextCase{"Bom", BomMegjegyzes,
                 "A t2.txt UTF-8 bajtsorrend-jellel (BOM: EF BB BF) kezdodik. A valaszt ez nem "
                 "valtoztatja meg, de ez a 3 bajt a szoveg elejehez tartozik: beleszamit az n-be.",
                 "A t2.txt UTF-8 bájtsorrend-jellel (BOM: EF BB BF) kezdődik. A választ ez nem "
                 "változtatja meg, de ez a 3 bájt a szöveg elejéhez tartozik: beleszámít az "
                 "n-be."},
        TextCase{"Utf16BigEndian", [](Iras iras) { return Utf16Megjegyzes(iras, false); },
                 "A t2.txt UTF-16 kodolasu (BOM: FE FF): minden betu ket bajt, a kereses pedig "
                 "bajtokat hasonlit ossze, ezert a valasza nem megbizhato. Jegyzettomb: Fajl > "
                 "Mentes maskent, Kodolas: UTF-8.",
                 "A t2.txt UTF-16 kódolású (BOM: FE FF): minden betű két bájt, a keresés pedig "
                 "bájtokat hasonlít össze, ezért a válasza nem megbízható. Jegyzettömb: Fájl > "
                 "Mentés másként, Kódolás: UTF-8."},
        // The console's steps show the byte as \xE1, the page's as E1 in a dark cell.
        TextCase{"Ansi", [](Iras iras) { return AnsiMegjegyzes(iras, 0xE1); },
                 "A t2.txt-ben nem UTF-8 bajtok is vannak, igy valoszinuleg ANSI kodolasu. Ez "
                 "jo, ha a szoveg es a szo is igy van mentve. ANSI-ban minden ekezetes betu "
                 "egyetlen bajt; a lepesekben igy latszik: \\xE1 = egy bajt, amelynek erteke "
                 "hexadecimalisan E1.",
                 "A t2.txt-ben nem UTF-8 bájtok is vannak, így valószínűleg ANSI kódolású. Ez "
                 "jó, ha a szöveg és a szó is így van mentve. ANSI-ban minden ékezetes betű "
                 "egyetlen bájt; a lépésekben így látszik: E1, sötét mezőben (egy bájt, amelynek "
                 "értéke hexadecimálisan E1)."},
        TextCase{"FirstWordAsTyped",
                 [](Iras iras) { return CsakAzElsoSzo(iras, "k\xC3\xB6rte\""); },
                 "A lepesenkent csak az elso szot keresi: \"k\xC3\xB6rte\"\". A billentyuzetrol "
                 "olvasott szo "
                 "nem lehet szokozos; szokozos kifejezest a t2.txt 2. soraba irhatsz.",
                 "A lepesenkent csak az első szót keresi: \"k\xC3\xB6rte\"\". A billentyűzetről "
                 "olvasott szó "
                 "nem lehet szóközös; szóközös kifejezést a t2.txt 2. sorába írhatsz."},
        TextCase{
            "BuildReadsOnly",
            [](Iras iras) {
                return Irva(iras, Forditasrol({kovetes::Szint::Olvasasok, 32}));
            },
            "A lepesenkent az Egyezik hivasait nem tudja kulon kovetni (src/main.cpp, 32. sor): a "
            "kezdopoziciokat az osszehasonlitasokbol szamolja.",
            "A lepesenkent az Egyezik hívásait nem tudja külön követni (src/main.cpp, 32. sor): a "
            "kezdőpozíciókat az összehasonlításokból számolja."},
        TextCase{"TextbookGoesFurther",
                 [](Iras iras) { return Irva(iras, TankonyviElteres(Kevesebb())); },
                 "Ez nem a tankonyvi kereses: az i = 1 kezdopoziciot mar nem probalja ki, a "
                 "tankonyvi kereses igen (ott 3 osszehasonlitas utan egyezest talal).\n"
                 "A tankonyvi kereses valasza: benne van (az i = 1 kezdopozicion).\n",
                 "Ez nem a tankönyvi keresés: az i = 1 kezdőpozíciót már nem próbálja ki, a "
                 "tankönyvi keresés igen (ott 3 összehasonlítás után egyezést talál).\n"
                 "A tankönyvi keresés válasza: benne van (az i = 1 kezdőpozíción).\n"},
        TextCase{"TextbookBesideANumber",
                 [](Iras iras) { return Irva(iras, TankonyviElteres(SzamotAdRovidebben())); },
                 "Ez nem a tankonyvi kereses: az 1. kiprobalt kezdopozicion maskepp jar el.\n"
                 "Az i = 0 kezdopozicion a tankonyvi kereses 3 osszehasonlitas utan egyezest "
                 "talal, ez a kod 2 osszehasonlitas utan 2-t ad vissza.\n"
                 "A tankonyvi kereses valasza: benne van (az i = 0 kezdopozicion).\n",
                 "Ez nem a tankönyvi keresés: az 1. kipróbált kezdőpozíción másképp jár el.\n"
                 "Az i = 0 kezdőpozíción a tankönyvi keresés 3 összehasonlítás után egyezést "
                 "talál, ez a kód 2 összehasonlítás után 2-t ad vissza.\n"
                 "A tankönyvi keresés válasza: benne van (az i = 0 kezdőpozíción).\n"},
        TextCase{"SuffixesOfFive",
                 [](Iras iras) { return Irva(iras, Figyelmeztetesek(OtodikKivul())); },
                 "Nem definialt viselkedes: a kod s[5]-ot olvasta (13. sor), a szovegen kivul "
                 "(hossza 4). A lepesenkent itt 0-nak veszi; a szokereso azt olvassa, ami ott a "
                 "memoriaban "
                 "van, igy mast is valaszolhat, vagy le is allhat.\n"
                 "A konyvtar 5 osszehasonlitast vegzett a kod helyett (compare (9. sor)): "
                 "ezeket a lepesenkent abbol szamolja, amit a hivasok kaptak, egyenkent nem "
                 "latszanak.\n",
                 "Nem definiált viselkedés: a kód s[5]-öt olvasta (13. sor), a szövegen kívül "
                 "(hossza 4). A lepesenkent itt 0-nak veszi; a szokereso azt olvassa, ami ott a "
                 "memóriában "
                 "van, így mást is válaszolhat, vagy le is állhat.\n"
                 "A könyvtár 5 összehasonlítást végzett a kód helyett (compare (9. sor)): "
                 "ezeket a lepesenkent abból számolja, amit a hívások kaptak, egyenként nem "
                 "látszanak.\n"},
        TextCase{"Stopped", [](Iras iras) { return Irva(iras, Leallas(Megallitva())); },
                 "A lepesenkent megallitotta a keresest: a Feladat mar 6 alkalommal hivta meg az "
                 "Egyezik fuggvenyt, "
                 "pedig csak n - m + 1 = 2 kezdopozicio van: vegtelen ciklus? No az i?",
                 "A lepesenkent megállította a keresést: a Feladat már 6 alkalommal hívta meg az "
                 "Egyezik függvényt, "
                 "pedig csak n - m + 1 = 2 kezdőpozíció van: végtelen ciklus? Nő az i?"},
        TextCase{"AtOutside", [](Iras iras) { return Irva(iras, Leallas(AtMasikSzovegen())); },
                 "A szokereso itt leallna: std::out_of_range: egy masik szoveg.at(3) (13. sor; "
                 "egy masik szoveg hossza 2)",
                 "A szokereso itt leállna: std::out_of_range: egy másik szöveg.at(3) (13. sor; "
                 "egy másik szöveg hossza 2)"},
        TextCase{
            "UnsureAnswer", [](Iras iras) { return Irva(iras, BizonytalanValasz(true)); },
            "benne van \xE2\x80\x93 de a leforditott szokereso mast is irhat (lasd Megjegyzesek)",
            "benne van – de a lefordított szokereso mást is írhat (lásd Megjegyzések)"}),
    teszt::CaseName());

// What the learner named, a folder or an option, stays as it was typed in
// the console's texts, which drop only their own accents.
TEST(ConsoleTextTest, KeepsWhatTheLearnerNamed)
{
    EXPECT_EQ(IsmeretlenKapcsolo("--b\xC3\xA9t"),
              "Ismeretlen kapcsolo: --b\xC3\xA9t (lepesenkent --help)");
    EXPECT_EQ(HibasFajlnevItt("C:\\Tanul\xC3\xB3k"),
              "Hibas fajlnev (a t2.txt-t ebben a mappaban kereste: C:\\Tanul\xC3\xB3k)");
    EXPECT_EQ(OldalKesz("/home/\xC3\xA9n/lepesek.html"),
              "Kesz a lepesek.html, nyisd meg egy bongeszoben: /home/\xC3\xA9n/lepesek.html");
    EXPECT_EQ(ElavultKod("C:\\\xC3\xA9n\\src\\main.cpp"),
              "Ez a lepesenkent a forras (C:\\\xC3\xA9n\\src\\main.cpp) egy korabbi valtozatabol "
              "keszult: a mostani kod meg nem fordult le. Forditsd ujra (cmake --workflow "
              "--preset run), es ha lefordult, inditsd ujra.");
}

} // namespace
