// The page's steps in words, as the record carries them to the page: each
// step's sentence and, where the code differs from the textbook scan, what
// the textbook does there and which pair it compares. Whole sentences, as
// the pupil reads them.
#include "rogzites/kovetes.h"
#include "segito.h"
#include "szavak/lepesmondatok.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using kovetes::Lepes;
using kovetes::Nyomkovetes;
using kovetes::Pozicio;

const std::string TK = "A tankönyvi keresés ";

KovetettSzoveg Kovetett(const std::string& t)
{
    KovetettSzoveg k;
    k.Tartalom().assign(t.begin(), t.end());
    return k;
}

Lepes Par(std::int64_t s, std::int64_t p, bool egyenlo)
{
    Lepes l;
    l.s = s;
    l.p = p;
    l.egyenlo = egyenlo;
    return l;
}

Pozicio Poz(std::int64_t i, std::int64_t sorszam, std::vector<Lepes> lepesek, bool eredmeny)
{
    Pozicio poz;
    poz.i = i;
    poz.sorszam = sorszam;
    poz.osszehasonlitas = static_cast<std::int64_t>(lepesek.size());
    poz.lepesek = std::move(lepesek);
    poz.eredmeny = eredmeny;
    return poz;
}

// The textbook scan's search, as the recorder found it, where the code
// differs from it.
Nyomkovetes Eltero(std::vector<Pozicio> poziciok, std::int64_t hol)
{
    Nyomkovetes nyom;
    nyom.poziciok = std::move(poziciok);
    nyom.osszes_pozicio = static_cast<std::int64_t>(nyom.poziciok.size());
    nyom.tankonyv.elteres = kovetes::Elteres::Mashol;
    nyom.tankonyv.hol = hol;
    nyom.tankonyv.l = hol >= 0;
    nyom.tankonyv.kod = nyom.poziciok.front();
    return nyom;
}

// The program's own search on "aaab" and "aab": every step in words.
TEST(LepesMondataiTest, TellsEveryStepOfTheSearch)
{
    KovetettSzoveg s = Kovetett("aaab");
    KovetettSzoveg p = Kovetett("aab");
    const Nyomkovetes nyom = kovetes::Kovet(s, p);
    const LepesekMondatai m = OldalLepesei(s.Tartalom(), p.Tartalom(), nyom, "");
    EXPECT_EQ(m.eleje, "Kezdőállapot. A szöveg (s) 4 bájt, a szó (p) 3 bájt. Az indexelés 0-val "
                       "kezdődik: i = 0 az első kezdőpozíció. Lépj előre a → billentyűvel vagy az "
                       "Előre gombbal.");
    ASSERT_EQ(m.poziciok.size(), 2U);
    EXPECT_EQ(m.poziciok[0].kezdet,
              "1. kipróbált kezdőpozíció: a Feladat meghívja az Egyezik függvényt, i = 0.");
    EXPECT_EQ(m.poziciok[0].lepesek,
              (std::vector<std::string>{
                  "Összehasonlítás: s[0] = 'a' és p[0] = 'a': egyeznek, l = true.",
                  "Összehasonlítás: s[1] = 'a' és p[1] = 'a': egyeznek, l = true.",
                  "Összehasonlítás: s[2] = 'a' és p[2] = 'b': eltérnek, l = false."}));
    EXPECT_EQ(m.poziciok[0].kihagyva, "");
    EXPECT_EQ(m.poziciok[0].vege, "Az Egyezik visszatérési értéke: false. Ezen a kezdőpozíción 3 "
                                  "összehasonlítás történt.");
    EXPECT_EQ(m.poziciok[1].kezdet,
              "2. kipróbált kezdőpozíció: a Feladat meghívja az Egyezik függvényt, i = 1.");
    EXPECT_EQ(m.poziciok[1].vege, "Az Egyezik visszatérési értéke: true. Ezen a kezdőpozíción 3 "
                                  "összehasonlítás történt.");
    EXPECT_EQ(m.valasz,
              "Vége: 2 kipróbált kezdőpozíció, 6 összehasonlítás. A program válasza fent látható.");
    // The textbook scan's own: nothing beside it.
    EXPECT_EQ(m.poziciok[0].tk_kezdet, "");
    EXPECT_TRUE(m.poziciok[0].tk_lepesek.empty());
    EXPECT_EQ(m.tk_valasz, "");
}

// An Egyezik that returns the count of letters that match, on "aaab" and
// "aab": each end says the number, never true or false, and only the
// position the scan stopped on is told as a match, as the caller took it.
TEST(LepesMondataiTest, SaysTheNumberEgyezikReturned)
{
    Pozicio elso = Poz(0, 1, {Par(0, 0, true), Par(1, 1, true), Par(2, 2, false)}, false);
    elso.szam = 2;
    Pozicio masodik = Poz(1, 2, {Par(1, 0, true), Par(2, 1, true), Par(3, 2, true)}, true);
    masodik.szam = 3;
    Nyomkovetes nyom;
    nyom.poziciok = {elso, masodik};
    nyom.osszes_pozicio = 2;
    const LepesekMondatai m = OldalLepesei("aaab", "aab", nyom, "");
    ASSERT_EQ(m.poziciok.size(), 2U);
    EXPECT_EQ(m.poziciok[0].vege, "Az Egyezik visszatérési értéke: 2. Ezen a kezdőpozíción 3 "
                                  "összehasonlítás történt.");
    EXPECT_EQ(m.poziciok[1].vege, "Az Egyezik visszatérési értéke: 3. A Feladat ezt egyezésnek "
                                  "vette: itt megállt. Ezen a kezdőpozíción 3 összehasonlítás "
                                  "történt.");

    // Beside the textbook, where the code starts at i = 1 of "xab": its
    // answer there is its number.
    Pozicio kod = Poz(1, 1, {Par(1, 0, true), Par(2, 1, true)}, true);
    kod.szam = 2;
    Nyomkovetes eltero = Eltero({kod}, 1);
    eltero.tankonyv.i = 0;
    eltero.tankonyv.c = 1;
    EXPECT_EQ(OldalLepesei("xab", "ab", eltero, "").poziciok.at(0).tk_vege,
              TK + "ezen a kezdőpozíción 1 összehasonlítást végez, az eredménye false; a kód itt "
                   "2 összehasonlítást végez, az eredménye 2.");
}

// A word longer than the text: no position, and why, with a minus sign.
TEST(LepesMondataiTest, SaysWhyNoPositionIsTried)
{
    KovetettSzoveg s = Kovetett("ab");
    KovetettSzoveg p = Kovetett("abcd");
    const Nyomkovetes nyom = kovetes::Kovet(s, p);
    const LepesekMondatai m = OldalLepesei(s.Tartalom(), p.Tartalom(), nyom, "");
    EXPECT_TRUE(m.poziciok.empty());
    EXPECT_EQ(m.valasz, "A Feladat ciklusának feltétele (a kiemelt sor) már az első kör előtt "
                        "hamis: i = 0 mellett az i <= n − m azt jelenti, hogy 0 <= −2, ez pedig "
                        "nem igaz, mert a szó hosszabb a szövegnél. Vége: 0 kipróbált "
                        "kezdőpozíció, 0 összehasonlítás. A program válasza fent látható.");
}

// Comparisons of a long word left out, and the scan stopped: counts in
// groups of three, the stop in the last step.
TEST(LepesMondataiTest, TellsWhatIsLeftOutAndWhyItStopped)
{
    const std::string s(3000, 'a');
    const std::string p(1500, 'a');
    Nyomkovetes nyom;
    Pozicio poz = Poz(0, 1, {Par(0, 0, true)}, false);
    poz.kihagyva = 1234;
    poz.osszehasonlitas = 1235;
    poz.megallitva = true;
    nyom.poziciok = {poz};
    nyom.osszes_pozicio = 1;
    nyom.osszes_osszehasonlitas = 1235;
    const LepesekMondatai m = OldalLepesei(s, p, nyom, "A lepesenkent megállította a keresést.");
    EXPECT_EQ(m.poziciok[0].kihagyva, "… ezen a kezdőpozíción további 1\u202F234 összehasonlítás "
                                      "történt; ezek nem látszanak egyenként.");
    EXPECT_EQ(m.poziciok[0].vege, "Itt a keresés megállt. Ezen a kezdőpozíción 1\u202F235 "
                                  "összehasonlítás történt.");
    EXPECT_EQ(m.valasz, "Vége: 1 kipróbált kezdőpozíció, 1\u202F235 összehasonlítás. A "
                        "lepesenkent megállította a keresést.");
}

// Called again at the same i: a call, not a new position; and a position
// worked out from the comparisons.
TEST(LepesMondataiTest, TellsACallAtTheSameIAndAPositionWorkedOut)
{
    Nyomkovetes nyom;
    nyom.poziciok = {Poz(0, 1, {Par(0, 0, false)}, false), Poz(0, 2, {Par(0, 0, false)}, false),
                     Poz(1, 3, {Par(1, 0, true)}, true)};
    nyom.poziciok[2].szamolt = true;
    nyom.poziciok[2].egyezik_hivas = false;
    const LepesekMondatai m = OldalLepesei("ba", "a", nyom, "");
    EXPECT_EQ(m.poziciok[1].kezdet, "2. hívás: a Feladat újra meghívja az Egyezik függvényt, "
                                    "ugyanazzal az i = 0 értékkel (az i nem nőtt).");
    EXPECT_EQ(m.poziciok[2].kezdet,
              "3. kipróbált kezdőpozíció: a kód itt nem az Egyezik függvényt hívja, hanem maga "
              "hasonlít össze. Az összehasonlításaiból számolva a szó az i = 1 helyen áll; ez "
              "nem a kód i változója.");
    EXPECT_EQ(m.poziciok[2].vege, "Ezen a kezdőpozíción 1 összehasonlítás történt.");
}

// The library compares for the code, or only copies.
TEST(LepesMondataiTest, TellsTheLibrarysCalls)
{
    Nyomkovetes nyom;
    Pozicio poz = Poz(0, 1, {}, true);
    poz.konyvtar = {{kovetes::Konyvtar::Compare, 9}, {kovetes::Konyvtar::Substr, 8}};
    poz.konyvtari = 2;
    nyom.poziciok = {poz};
    const LepesekMondatai m = OldalLepesei("ab", "ab", nyom, "");
    EXPECT_EQ(m.poziciok[0].vege,
              "Az Egyezik visszatérési értéke: true. A könyvtár 2 összehasonlítást végzett itt "
              "(compare (9. sor)); ezeket a lepesenkent abból számolja, amit a hívások kaptak, "
              "egyenként nem látszanak. A substr (8. sor) csak másol, nem hasonlít össze.");
}

// The bytes as the page names them: a blank, a byte past the printable
// ones, the null byte at the end, outside.
TEST(LepesMondataiTest, NamesEachSideOfAComparison)
{
    Nyomkovetes nyom;
    Lepes csak_s;
    csak_s.s = 5;
    nyom.poziciok = {
        Poz(0, 1, {Par(0, 0, true), Par(1, 1, false), Par(2, 2, false), csak_s}, false)};
    const LepesekMondatai m = OldalLepesei(" \xC3", " a", nyom, "");
    EXPECT_EQ(
        m.poziciok[0].lepesek,
        (std::vector<std::string>{
            "Összehasonlítás: s[0] = ' ' (szóköz) és p[0] = ' ' (szóköz): egyeznek, l = true.",
            "Összehasonlítás: s[1] = 0xC3 és p[1] = 'a': eltérnek, l = false.",
            "Összehasonlítás: s[2] = 0 (a szöveg végét jelző nulla bájt) és p[2] = 0 (a szó "
            "végét jelző nulla bájt): eltérnek, l = false.",
            "Összehasonlítás: s[5] (a szövegen kívül): az eredményt nem tudni."}));
}

// The textbook beside a code that starts at i = 1: its position, its
// pairs (and the T mark's), where it would have stopped, and the verdict.
TEST(LepesMondataiTest, SetsTheTextbookBesideTheCode)
{
    // "xab" and "ab": the textbook tries i = 0 (one comparison, a
    // difference), then i = 1; this code tries i = 1 first and finds it.
    Nyomkovetes nyom = Eltero({Poz(1, 1, {Par(1, 0, true), Par(2, 1, true)}, true)}, 1);
    nyom.tankonyv.i = 0;
    nyom.tankonyv.c = 1;
    const LepesekMondatai m = OldalLepesei("xab", "ab", nyom, "");
    const PozicioMondatai& poz = m.poziciok[0];
    EXPECT_EQ(poz.tk_kezdet, TK + "itt az i = 0 kezdőpozíciót próbálja ki, a kód az i = 1 "
                                  "kezdőpozíciót.");
    EXPECT_EQ(poz.tk_lepesek,
              (std::vector<std::string>{
                  TK + "itt ezt a párt hasonlítja össze (T): s[0] = 'x' és p[0] = 'a' "
                       "(eltérnek); a kód ezt: s[1] = 'a' és p[0] = 'a'.",
                  TK + "ezen a kezdőpozíción 1 összehasonlítás után megáll (eltérést talált), "
                       "ez az összehasonlítás nála nincs. A kód itt ezt a párt hasonlítja össze: "
                       "s[2] = 'b' és p[1] = 'b'."}));
    EXPECT_EQ(poz.tk_parok, (std::vector<TankonyviPar>{std::make_pair(0, 0), std::nullopt}));
    EXPECT_EQ(poz.tk_vege, TK + "ezen a kezdőpozíción 1 összehasonlítást végez, az eredménye "
                                "false; a kód itt 2 összehasonlítást végez, az eredménye true.");
    EXPECT_EQ(m.tk_valasz, "Ez nem a tankönyvi keresés: az 1. kipróbált kezdőpozíción másképp "
                           "jár el.");
}

// A position the textbook never reaches: it found the word before, or the
// word no longer fits.
TEST(LepesMondataiTest, SaysTheTextbookHasStopped)
{
    Nyomkovetes megvan = Eltero({Poz(0, 1, {Par(0, 0, true)}, true), Poz(1, 2, {}, false)}, 0);
    const LepesekMondatai m = OldalLepesei("aa", "a", megvan, "");
    const std::string vege = TK + "ezt a kezdőpozíciót már nem próbálja ki: az i = 0 "
                                  "kezdőpozíción megtalálta a szót.";
    EXPECT_EQ(m.poziciok[1].tk_kezdet, vege);
    EXPECT_EQ(m.poziciok[1].tk_vege, vege);
    EXPECT_EQ(m.poziciok[0].tk_kezdet, "");
    EXPECT_EQ(m.poziciok[0].tk_vege, "");

    Nyomkovetes nincs =
        Eltero({Poz(0, 1, {Par(0, 0, false)}, false), Poz(1, 2, {Par(1, 0, false)}, false)}, -1);
    const LepesekMondatai n = OldalLepesei("bb", "ab", nincs, "");
    EXPECT_EQ(n.poziciok[1].tk_lepesek.at(0),
              TK + "ezt a kezdőpozíciót már nem próbálja ki: a szó i = 0 után már nem fér el a "
                   "szövegben.");
    EXPECT_EQ(n.poziciok[1].tk_parok.at(0), std::nullopt);
}

struct CsoportCase {
    const char* name;
    std::int64_t szam;
    const char* szoveg;
};

class CsoportTest : public testing::TestWithParam<CsoportCase> {};

TEST_P(CsoportTest, GroupsDigitsByThree)
{
    EXPECT_EQ(Csoport(GetParam().szam), GetParam().szoveg);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, CsoportTest,
    testing::Values(CsoportCase{"Zero", 0, "0"}, CsoportCase{"ThreeDigits", 999, "999"},
                    CsoportCase{"FourDigits", 1000, "1\u202F000"},
                    CsoportCase{"Millions", 1234567, "1\u202F234\u202F567"},
                    CsoportCase{"Negative", -1234, "-1\u202F234"},
                    CsoportCase{"Largest", 9223372036854775807,
                                "9\u202F223\u202F372\u202F036\u202F854\u202F775\u202F807"}),
    teszt::CaseName());

} // namespace
