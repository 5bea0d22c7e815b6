// The page's form of the companion's messages: proper Hungarian, while
// what they quote, code, numbers and names stay as the console prints them.
// The expected texts are the page's, typed in UTF-8 and kept as \x escapes.
#include "segito.h"
#include "szavak/ekezetes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One message in its two forms. The test hands console to Ekezetes and expects page back, so the
// pair is input and expected output. The fields point at string literals, which live as long as
// the program, so copying a case into GoogleTest's parameter list copies pointers and nothing has
// to be freed.
struct MessageCase {
    // Labels the case in the test report. The instantiations end with teszt::CaseName(), in the
    // place where GoogleTest takes its name generator. GoogleTest wants such names non-empty,
    // unique within one instantiation and made of ASCII letters, digits and underscores; the names
    // below keep to that, and a new one should too.
    const char* name;
    // Plain ASCII. Where the console itself prints a byte as \xC3, the literal has a doubled
    // backslash, so Ekezetes receives the four characters and not the byte.
    const char* console; // as the console prints it
    // UTF-8 bytes as \x escapes. An escape takes in as many hex digits as follow it, so a literal
    // is broken where the next letter is one of a to f: "kipr\xC3\xB3" "b\xC3\xA1lt" reads as
    // kipróbált, while \xB3b in one piece would be a single value too large for a char. Keep these
    // breaks when an expected text is edited.
    const char* page;    // as the page shows it
};

// Adds nothing to GoogleTest's base; it exists so that the instantiations Messages and Suffixes
// can run the same test body. A group of cases with a rule of its own can become a further
// instantiation without a new test.
class EkezetesTest : public testing::TestWithParam<MessageCase> {};

// Runs once for a MessageCase and needs no files and no companion process: Ekezetes is called
// directly on the text. Whether the words of the real sources are covered is checked apart from
// this, by EkezetesCoverageTest below.
TEST_P(EkezetesTest, PageSaysItInProperHungarian)
{
    // The whole text is compared, so a case fails for an accent too many as well as for one
    // missing. In OtoOnThePage the input "a kod s[5]-ot olvasta" must change twice, kod to kód and
    // ot to öt, while HatotAsItIs changes kod alone and must leave s[6]-ot as it came.
    EXPECT_EQ(Ekezetes(GetParam().console), GetParam().page);
}

// Messages as the companion prints them: taken from the learner fixtures'
// runs (tests/tanulo/, LearnerSlipTest) and from the code that writes them.
INSTANTIATE_TEST_SUITE_P(
    Messages, EkezetesTest,
    testing::Values(
        // What the code does otherwise than the textbook scan (lepesek.cpp TankonyviElteres).
        MessageCase{"TriedOtherwise",
                    "Ez nem a tankonyvi kereses: a 2. kiprobalt kezdopozicion mashogy jar el.",
                    "Ez nem a tank\xC3\xB6nyvi keres\xC3\xA9s: a 2. kipr\xC3\xB3"
                    "b\xC3\xA1lt kezd\xC5\x91poz\xC3\xAD"
                    "ci\xC3\xB3n m\xC3\xA1shogy j\xC3\xA1r el."},
        MessageCase{
            "OtherPair",
            "Az i = 1 kezdopozicion az 1. osszehasonlitas a tankonyvben s[1] es p[0], ennel a "
            "kodnal s[0] es p[1].",
            "Az i = 1 kezd\xC5\x91poz\xC3\xAD"
            "ci\xC3\xB3n az 1. \xC3\xB6sszehasonl\xC3\xADt\xC3\xA1s a tank\xC3\xB6nyvben s[1] "
            "\xC3\xA9s p[0], enn\xC3\xA9l a k\xC3\xB3"
            "dn\xC3\xA1l s[0] \xC3\xA9s p[1]."},
        MessageCase{
            "OneSideOnly",
            "Az i = 0 kezdopozicion az 1. osszehasonlitas a tankonyvben s[0] es p[0], ennel a "
            "kodnal csak p[0].",
            "Az i = 0 kezd\xC5\x91poz\xC3\xAD"
            "ci\xC3\xB3n az 1. \xC3\xB6sszehasonl\xC3\xADt\xC3\xA1s a tank\xC3\xB6nyvben s[0] "
            "\xC3\xA9s p[0], enn\xC3\xA9l a k\xC3\xB3"
            "dn\xC3\xA1l csak p[0]."},
        MessageCase{"OtherPosition",
                    "A tankonyvi kereses itt az i = 2 kezdopoziciot probalja, ez a kod az i = 3 "
                    "kezdopoziciot.",
                    "A tank\xC3\xB6nyvi keres\xC3\xA9s itt az i = 2 kezd\xC5\x91poz\xC3\xAD"
                    "ci\xC3\xB3t pr\xC3\xB3"
                    "b\xC3\xA1lja, ez a k\xC3\xB3"
                    "d az i = 3 kezd\xC5\x91poz\xC3\xAD"
                    "ci\xC3\xB3t."},
        MessageCase{
            "OtherCounts",
            "Az i = 33 kezdopozicion a tankonyvi kereses 3 osszehasonlitas utan elterest talal, ez "
            "a kod 1 utan egyezest talal.",
            "Az i = 33 kezd\xC5\x91poz\xC3\xAD"
            "ci\xC3\xB3n a tank\xC3\xB6nyvi keres\xC3\xA9s 3 \xC3\xB6sszehasonl\xC3\xADt\xC3\xA1s "
            "ut\xC3\xA1n elt\xC3\xA9r\xC3\xA9st tal\xC3\xA1l, ez a k\xC3\xB3"
            "d 1 ut\xC3\xA1n egyez\xC3\xA9st tal\xC3\xA1l."},
        MessageCase{"ComparesItself",
                    "Az i = 4 kezdopozicion a kod nem az Egyezikkel, hanem maga hasonlit ossze.",
                    "Az i = 4 kezd\xC5\x91poz\xC3\xAD"
                    "ci\xC3\xB3n a k\xC3\xB3"
                    "d nem az Egyezikkel, hanem maga hasonl\xC3\xADt \xC3\xB6ssze."},
        MessageCase{
            "PositionNeverTried",
            "Ez nem a tankonyvi kereses: az i = 1 kezdopoziciot mar nem probalja ki, a "
            "tankonyvi kereses igen (ott 3 osszehasonlitas utan egyezest talal).",
            "Ez nem a tank\xC3\xB6nyvi keres\xC3\xA9s: az i = 1 kezd\xC5\x91poz\xC3\xAD"
            "ci\xC3\xB3t m\xC3\xA1r nem pr\xC3\xB3"
            "b\xC3\xA1lja ki, a tank\xC3\xB6nyvi keres\xC3\xA9s igen (ott 3 "
            "\xC3\xB6sszehasonl\xC3\xADt\xC3\xA1s ut\xC3\xA1n egyez\xC3\xA9st tal\xC3\xA1l)."},
        MessageCase{
            "PositionPastTheLast",
            "Ez nem a tankonyvi kereses: az i = 2 kezdopoziciot is kiprobalja, pedig a "
            "tankonyvi kereses addigra megallt, mert nincs tobb hely, ahol a szo elferne.",
            "Ez nem a tank\xC3\xB6nyvi keres\xC3\xA9s: az i = 2 kezd\xC5\x91poz\xC3\xAD"
            "ci\xC3\xB3t is kipr\xC3\xB3"
            "b\xC3\xA1lja, pedig a tank\xC3\xB6nyvi keres\xC3\xA9s addigra meg\xC3\xA1llt, mert "
            "nincs t\xC3\xB6"
            "bb hely, ahol a sz\xC3\xB3 elf\xC3\xA9rne."},
        MessageCase{
            "PositionAfterTheMatch",
            "Ez nem a tankonyvi kereses: az i = 4 kezdopoziciot is kiprobalja, pedig a "
            "tankonyvi kereses addigra megallt, mert mar megtalalta a szot.",
            "Ez nem a tank\xC3\xB6nyvi keres\xC3\xA9s: az i = 4 kezd\xC5\x91poz\xC3\xAD"
            "ci\xC3\xB3t is kipr\xC3\xB3"
            "b\xC3\xA1lja, pedig a tank\xC3\xB6nyvi keres\xC3\xA9s addigra meg\xC3\xA1llt, mert "
            "m\xC3\xA1r megtal\xC3\xA1lta a sz\xC3\xB3t."},
        MessageCase{
            "OtherAnswer",
            "Ez nem a tankonyvi kereses: ugyanazokat a lepeseket teszi, de mas valaszt ad.",
            "Ez nem a tank\xC3\xB6nyvi keres\xC3\xA9s: ugyanazokat a l\xC3\xA9p\xC3\xA9seket "
            "teszi, de m\xC3\xA1s v\xC3\xA1laszt ad."},
        MessageCase{"TextbookFinds",
                    "A tankonyvi kereses valasza: benne van (az i = 5 kezdopozicion).",
                    "A tank\xC3\xB6nyvi keres\xC3\xA9s v\xC3\xA1lasza: benne van (az i = 5 "
                    "kezd\xC5\x91poz\xC3\xAD"
                    "ci\xC3\xB3n)."},
        MessageCase{"TextbookFindsNone", "A tankonyvi kereses valasza: Nincs benne.",
                    "A tank\xC3\xB6nyvi keres\xC3\xA9s v\xC3\xA1lasza: Nincs benne."},
        // The warnings (Figyelmeztetesek): code and counts as they are; "-szor" as the count takes
        // it.
        MessageCase{
            "PastTheWord",
            "Nem definialt viselkedes: a kod p[4]-et olvasta (13. sor), a szon kivul (hossza 3). "
            "Itt 0-nak vettem; a szokereso azt olvassa, ami ott a memoriaban van, igy mast is "
            "valaszolhat, vagy le is allhat.",
            "Nem defini\xC3\xA1lt viselked\xC3\xA9s: a k\xC3\xB3"
            "d p[4]-et olvasta (13. sor), a sz\xC3\xB3n k\xC3\xADv\xC3\xBCl (hossza 3). Itt 0-nak "
            "vettem; a szokereso azt olvassa, ami ott a mem\xC3\xB3ri\xC3\xA1"
            "ban van, \xC3\xADgy m\xC3\xA1st is v\xC3\xA1laszolhat, vagy le is \xC3\xA1llhat."},
        MessageCase{
            "PastTheText",
            "Nem definialt viselkedes: a kod s[5]-ot olvasta (13. sor), a szovegen kivul (hossza "
            "4). Itt 0-nak vettem; a szokereso azt olvassa, ami ott a memoriaban van, igy mast is "
            "valaszolhat, vagy le is allhat.",
            "Nem defini\xC3\xA1lt viselked\xC3\xA9s: a k\xC3\xB3"
            "d s[5]-\xC3\xB6t olvasta (13. sor), a sz\xC3\xB6vegen k\xC3\xADv\xC3\xBCl (hossza 4). "
            "Itt 0-nak vettem; a szokereso azt olvassa, ami ott a mem\xC3\xB3ri\xC3\xA1"
            "ban van, \xC3\xADgy m\xC3\xA1st is v\xC3\xA1laszolhat, vagy le is \xC3\xA1llhat."},
        MessageCase{
            "LibraryCompares",
            "A konyvtar 10-szer hasonlitott a kod helyett (substr (9. sor), == vagy != (9. sor)): "
            "ezek karakterenkenti osszehasonlitasai a konyvtarban tortennek, nem latszanak, es "
            "nincsenek a szamban.",
            "A k\xC3\xB6nyvt\xC3\xA1r 10-szer hasonl\xC3\xADtott a k\xC3\xB3"
            "d helyett (substr (9. sor), == vagy != (9. sor)): ezek karakterenk\xC3\xA9nti "
            "\xC3\xB6sszehasonl\xC3\xADt\xC3\xA1sai a k\xC3\xB6nyvt\xC3\xA1rban "
            "t\xC3\xB6rt\xC3\xA9nnek, nem l\xC3\xA1tszanak, \xC3\xA9s nincsenek a sz\xC3\xA1mban."},
        MessageCase{"UnseenReads",
                    "A kod nemcsak s[...]-vel es p[...]-vel olvas (begin, end, data vagy c_str (7. "
                    "sor)): ezeket az olvasasokat nem latom.",
                    "A k\xC3\xB3"
                    "d nemcsak s[...]-vel \xC3\xA9s p[...]-vel olvas (begin, end, data vagy c_str "
                    "(7. sor)): ezeket az olvas\xC3\xA1sokat nem l\xC3\xA1tom."},
        MessageCase{"ReadsElsewhere",
                    "Megjegyzes: 2 olvasas mas szovegbol, vagy parja nelkul; ezek nem latszanak.",
                    "Megjegyz\xC3\xA9s: 2 olvas\xC3\xA1s m\xC3\xA1s sz\xC3\xB6vegb\xC5\x91l, vagy "
                    "p\xC3\xA1rja n\xC3\xA9lk\xC3\xBCl; ezek nem l\xC3\xA1tszanak."},
        MessageCase{
            "LibraryCallNames",
            "<, >, <= vagy >= (3. sor), compare (4. sor), find (5. sor), == vagy != (sora nem "
            "ismert)",
            "<, >, <= vagy >= (3. sor), compare (4. sor), find (5. sor), == vagy != (sora nem "
            "ismert)"},
        // What the build could not follow (lepesenkent.cpp Forditasrol): the file and the names
        // stay.
        MessageCase{
            "CallsNotSeen",
            "Az Egyezik hivasait nem tudom kulon kovetni (src/main.cpp, 32. sor): a "
            "kezdopoziciokat az osszehasonlitasokbol szamolom.",
            "Az Egyezik h\xC3\xADv\xC3\xA1sait nem tudom k\xC3\xBCl\xC3\xB6n k\xC3\xB6vetni "
            "(src/main.cpp, 32. sor): a kezd\xC5\x91poz\xC3\xAD"
            "ci\xC3\xB3kat az \xC3\xB6sszehasonl\xC3\xADt\xC3\xA1sokb\xC3\xB3l sz\xC3\xA1molom."},
        MessageCase{
            "ReadsNotSeen",
            "Ennek a kodnak az olvasasait nem tudom kovetni (src/main.cpp, 9. sor): a valasz a "
            "Feladate, a lepesei nem latszanak.",
            "Ennek a k\xC3\xB3"
            "dnak az olvas\xC3\xA1sait nem tudom k\xC3\xB6vetni (src/main.cpp, 9. sor): a "
            "v\xC3\xA1lasz a Feladat\xC3\xA9, a l\xC3\xA9p\xC3\xA9sei nem l\xC3\xA1tszanak."},
        MessageCase{
            "NoFeladatToCall",
            "A kodban nincs Feladat(s, p) alakban hivhato Feladat (src/main.cpp, 22. sor): a "
            "lepesenkent ezt hivja, igy nincs mit mutatnom.",
            "A k\xC3\xB3"
            "dban nincs Feladat(s, p) alakban h\xC3\xADvhat\xC3\xB3 Feladat (src/main.cpp, 22. "
            "sor): a lepesenkent ezt h\xC3\xADvja, \xC3\xADgy nincs mit mutatnom."},
        // How t2.txt is encoded (lepesenkent.cpp Kodolas): a byte's hex, letters and all, stays.
        MessageCase{
            "ByteOrderMark",
            "A t2.txt UTF-8 bajtsorrend-jellel (BOM: EF BB BF) kezdodik. A valaszt ez nem "
            "valtoztatja meg, de ez a 3 bajt a szoveg elejehez tartozik: beleszamit az n-be.",
            "A t2.txt UTF-8 b\xC3\xA1jtsorrend-jellel (BOM: EF BB BF) kezd\xC5\x91"
            "dik. A v\xC3\xA1laszt ez nem v\xC3\xA1ltoztatja meg, de ez a 3 b\xC3\xA1jt a "
            "sz\xC3\xB6veg elej\xC3\xA9hez tartozik: belesz\xC3\xA1m\xC3\xADt az n-be."},
        MessageCase{
            "Utf16",
            "A t2.txt UTF-16 kodolasu (BOM: FF FE): minden betu ket bajt, a kereses pedig "
            "bajtokat hasonlit ossze, ezert a valasza nem megbizhato. Jegyzettomb: Fajl > "
            "Mentes maskent, Kodolas: UTF-8.",
            "A t2.txt UTF-16 k\xC3\xB3"
            "dol\xC3\xA1s\xC3\xBA (BOM: FF FE): minden bet\xC5\xB1 k\xC3\xA9t b\xC3\xA1jt, a "
            "keres\xC3\xA9s pedig b\xC3\xA1jtokat hasonl\xC3\xADt \xC3\xB6ssze, ez\xC3\xA9rt a "
            "v\xC3\xA1lasza nem megb\xC3\xADzhat\xC3\xB3. Jegyzett\xC3\xB6mb: F\xC3\xA1jl > "
            "Ment\xC3\xA9s m\xC3\xA1sk\xC3\xA9nt, K\xC3\xB3"
            "dol\xC3\xA1s: UTF-8."},
        MessageCase{
            "Ansi",
            "A t2.txt-ben nem UTF-8 bajtok is vannak, igy valoszinuleg ANSI kodolasu. Ez jo, ha "
            "a szoveg es a szo is igy van mentve. ANSI-ban minden ekezetes betu egyetlen bajt; "
            "a lepesekben igy latszik: \\xFA = egy bajt, amelynek erteke hexadecimalisan FA.",
            "A t2.txt-ben nem UTF-8 b\xC3\xA1jtok is vannak, \xC3\xADgy "
            "val\xC3\xB3sz\xC3\xADn\xC5\xB1leg ANSI k\xC3\xB3"
            "dol\xC3\xA1s\xC3\xBA. Ez j\xC3\xB3, ha a sz\xC3\xB6veg \xC3\xA9s a sz\xC3\xB3 is "
            "\xC3\xADgy van mentve. ANSI-ban minden \xC3\xA9kezetes bet\xC5\xB1 egyetlen "
            "b\xC3\xA1jt; a l\xC3\xA9p\xC3\xA9sekben \xC3\xADgy l\xC3\xA1tszik: \\xFA = egy "
            "b\xC3\xA1jt, amelynek \xC3\xA9rt\xC3\xA9ke hexadecim\xC3\xA1lisan FA."},
        // The word from the keyboard, quoted as typed: what the quotes hold is the learner's.
        MessageCase{
            "QuotedWord",
            "Csak az elso szot keresem: \"szo\". A billentyuzetrol olvasott szo nem lehet "
            "szokozes; szokozes kifejezest a t2.txt 2. soraba irhatsz.",
            "Csak az els\xC5\x91 sz\xC3\xB3t keresem: \"szo\". A billenty\xC5\xB1zetr\xC5\x91l "
            "olvasott sz\xC3\xB3 nem lehet sz\xC3\xB3k\xC3\xB6z\xC3\xB6s; "
            "sz\xC3\xB3k\xC3\xB6z\xC3\xB6s kifejez\xC3\xA9st a t2.txt 2. sor\xC3\xA1"
            "ba \xC3\xADrhatsz."},
        MessageCase{
            "QuotedWordWithQuoteAndBackslash",
            "Csak az elso szot keresem: \"kod\"\\\". A billentyuzetrol olvasott szo nem lehet "
            "szokozes; szokozes kifejezest a t2.txt 2. soraba irhatsz.",
            "Csak az els\xC5\x91 sz\xC3\xB3t keresem: \"kod\"\\\". A billenty\xC5\xB1zetr\xC5\x91l "
            "olvasott sz\xC3\xB3 nem lehet sz\xC3\xB3k\xC3\xB6z\xC3\xB6s; "
            "sz\xC3\xB3k\xC3\xB6z\xC3\xB6s kifejez\xC3\xA9st a t2.txt 2. sor\xC3\xA1"
            "ba \xC3\xADrhatsz."},
        // Why the scan was stopped (kovetes.cpp), and where the program would stop: the exception's
        // own text stays.
        MessageCase{
            "FeladatStopped",
            "A keresest megallitottam: a Feladat mar 6 alkalommal hivta meg az Egyeziket, pedig "
            "csak n - m + 1 = 2 kezdopozicio van: vegtelen ciklus? No az i?",
            "A keres\xC3\xA9st meg\xC3\xA1ll\xC3\xADtottam: a Feladat m\xC3\xA1r 6 alkalommal "
            "h\xC3\xADvta meg az Egyeziket, pedig csak n - m + 1 = 2 kezd\xC5\x91poz\xC3\xAD"
            "ci\xC3\xB3 van: v\xC3\xA9gtelen ciklus? N\xC5\x91 az i?"},
        MessageCase{
            "EgyezikStopped",
            "A keresest megallitottam: az Egyezik az i = 40 kezdopozicion mar 20 karaktert "
            "olvasott, pedig a szo csak 3 karakter hosszu: vegtelen ciklus?",
            "A keres\xC3\xA9st meg\xC3\xA1ll\xC3\xADtottam: az Egyezik az i = 40 "
            "kezd\xC5\x91poz\xC3\xAD"
            "ci\xC3\xB3n m\xC3\xA1r 20 karaktert olvasott, pedig a sz\xC3\xB3 csak 3 karakter "
            "hossz\xC3\xBA: v\xC3\xA9gtelen ciklus?"},
        MessageCase{
            "ReadsStopped",
            "A keresest megallitottam: a Feladat mar 1000 karaktert olvasott, tobbet, mint a "
            "legtobb lehetseges osszehasonlitas ketszerese: vegtelen ciklus?",
            "A keres\xC3\xA9st meg\xC3\xA1ll\xC3\xADtottam: a Feladat m\xC3\xA1r 1000 karaktert "
            "olvasott, t\xC3\xB6"
            "bbet, mint a legt\xC3\xB6"
            "bb lehets\xC3\xA9ges \xC3\xB6sszehasonl\xC3\xADt\xC3\xA1s k\xC3\xA9tszerese: "
            "v\xC3\xA9gtelen ciklus?"},
        MessageCase{
            "AtPastTheText",
            "A szokereso itt leallna: std::out_of_range: s.at(4) (13. sor; s hossza 4)",
            "A szokereso itt le\xC3\xA1llna: std::out_of_range: s.at(4) (13. sor; s hossza 4)"},
        MessageCase{
            "AtOnAnotherString",
            "A szokereso itt leallna: std::out_of_range: egy masik szoveg.at(3) (13. sor; egy "
            "masik szoveg hossza 2)",
            "A szokereso itt le\xC3\xA1llna: std::out_of_range: egy m\xC3\xA1sik "
            "sz\xC3\xB6veg.at(3) (13. sor; egy m\xC3\xA1sik sz\xC3\xB6veg hossza 2)"},
        MessageCase{
            "LibraryException",
            "A szokereso itt leallna: basic_string::substr: __pos (which is 5) > this->size() "
            "(which is 3)",
            "A szokereso itt le\xC3\xA1llna: basic_string::substr: __pos (which is 5) > "
            "this->size() (which is 3)"},
        // The trace's lines (lepesek.cpp): a byte in quotes, or the text quoted, stays.
        // Lines passed together: the quote in a byte's quotes opens nothing.
        MessageCase{"QuoteByteThenQuotedText",
                    "i = 0: 1 osszehasonlitas, elteres: s[0] = '\"', p[0] = 'a'\nSzoveg (s): "
                    "\"\\\"abc\", n = 4",
                    "i = 0: 1 \xC3\xB6sszehasonl\xC3\xADt\xC3\xA1s, elt\xC3\xA9r\xC3\xA9s: s[0] = "
                    "'\"', p[0] = 'a'\nSz\xC3\xB6veg (s): \"\\\"abc\", n = 4"},
        MessageCase{
            "PositionHeader",
            "i = 0 (hivas nelkul): 3 osszehasonlitas, elteres: s[2] = 'a', p[2] = 'b'",
            "i = 0 (h\xC3\xADv\xC3\xA1s n\xC3\xA9lk\xC3\xBCl): 3 "
            "\xC3\xB6sszehasonl\xC3\xADt\xC3\xA1s, elt\xC3\xA9r\xC3\xA9s: s[2] = 'a', p[2] = 'b'"},
        MessageCase{
            "EqualToTheCode",
            "i = 1: 4 osszehasonlitas, egyezik; a kod egyezonek veszi, pedig a bajtok "
            "kulonboznek: s[1] = 'A', p[0] = '\\''",
            "i = 1: 4 \xC3\xB6sszehasonl\xC3\xADt\xC3\xA1s, egyezik; a k\xC3\xB3"
            "d egyez\xC5\x91nek veszi, pedig a b\xC3\xA1jtok k\xC3\xBCl\xC3\xB6nb\xC3\xB6znek: "
            "s[1] = 'A', p[0] = '\\''"},
        MessageCase{"PastTheTextLine",
                    "i = 2: 3 osszehasonlitas, elteres: s[4] = (a szovegen kivul), p[2] = '\\xC3'",
                    "i = 2: 3 \xC3\xB6sszehasonl\xC3\xADt\xC3\xA1s, elt\xC3\xA9r\xC3\xA9s: s[4] = "
                    "(a sz\xC3\xB6vegen k\xC3\xADv\xC3\xBCl), p[2] = '\\xC3'"},
        MessageCase{
            "LibraryInPosition",
            "i = 4: 0 osszehasonlitas, egyezik; a konyvtar hasonlit: substr (9. sor), == vagy "
            "!= (9. sor), ezek nem latszanak",
            "i = 4: 0 \xC3\xB6sszehasonl\xC3\xADt\xC3\xA1s, egyezik; a k\xC3\xB6nyvt\xC3\xA1r "
            "hasonl\xC3\xADt: substr (9. sor), == vagy != (9. sor), ezek nem l\xC3\xA1tszanak"},
        MessageCase{
            "LoneReadAndHidden",
            "i = 3 (hivas nelkul): 1 osszehasonlitas, itt megallt; p[1] parja hianyzik; ebbol 5 "
            "nem latszik",
            "i = 3 (h\xC3\xADv\xC3\xA1s n\xC3\xA9lk\xC3\xBCl): 1 "
            "\xC3\xB6sszehasonl\xC3\xADt\xC3\xA1s, itt meg\xC3\xA1llt; p[1] p\xC3\xA1rja "
            "hi\xC3\xA1nyzik; ebb\xC5\x91l 5 nem l\xC3\xA1tszik"},
        MessageCase{"PositionsSummed", "... i = 30 .. 32: meg 3 kezdopozicio, 9 osszehasonlitas",
                    "... i = 30 .. 32: m\xC3\xA9g 3 kezd\xC5\x91poz\xC3\xAD"
                    "ci\xC3\xB3, 9 \xC3\xB6sszehasonl\xC3\xADt\xC3\xA1s"},
        MessageCase{
            "TextQuoted",
            "Szoveg (s): \"mondd: \\\"kod\\\", es szo\"..., n = 80 (az elejen 2 szokoz, a vegen "
            "1 szokoz)",
            "Sz\xC3\xB6veg (s): \"mondd: \\\"kod\\\", es szo\"..., n = 80 (az elej\xC3\xA9n 2 "
            "sz\xC3\xB3k\xC3\xB6z, a v\xC3\xA9g\xC3\xA9n 1 sz\xC3\xB3k\xC3\xB6z)"},
        MessageCase{"WordOfBlanks", "Szo (p):    \"   \", m = 3 (csupa szokoz)",
                    "Sz\xC3\xB3 (p):    \"   \", m = 3 (csupa sz\xC3\xB3k\xC3\xB6z)"},
        MessageCase{
            "NoPositions", "Kezdopoziciok: nincs, a szo hosszabb a szovegnel (n - m = -1)",
            "Kezd\xC5\x91poz\xC3\xAD"
            "ci\xC3\xB3k: nincs, a sz\xC3\xB3 hosszabb a sz\xC3\xB6vegn\xC3\xA9l (n - m = -1)"},
        MessageCase{"Marks", "Jelek: = egyezo, x eltero bajt",
                    "Jelek: = egyez\xC5\x91, x elt\xC3\xA9r\xC5\x91 b\xC3\xA1jt"},
        MessageCase{"Bytes",
                    "Bajtok: \\t tabulator, \\r CR, \\n LF, \\0 nulla, \\\\ visszaperjel, \\xC3 "
                    "bajt hexaban",
                    "B\xC3\xA1jtok: \\t tabul\xC3\xA1tor, \\r CR, \\n LF, \\0 nulla, \\\\ "
                    "visszaperjel, \\xC3 b\xC3\xA1jt hex\xC3\xA1"
                    "ban"},
        MessageCase{"AnswerOnThePage", "benne van? (a szokereso mast is irhat)",
                    "benne van? (a szokereso m\xC3\xA1st is \xC3\xADrhat)"},
        MessageCase{
            "AnswerHere", "Valasz itt: benne van (a szokereso mast is irhat, lasd lent)",
            "V\xC3\xA1lasz itt: benne van (a szokereso m\xC3\xA1st is \xC3\xADrhat, l\xC3\xA1sd "
            "lent)"},
        MessageCase{
            "Counts",
            "Kiprobalt kezdopoziciok: 6, osszehasonlitasok: 18, legfeljebb (n - m + 1) * m = 18",
            "Kipr\xC3\xB3"
            "b\xC3\xA1lt kezd\xC5\x91poz\xC3\xAD"
            "ci\xC3\xB3k: 6, \xC3\xB6sszehasonl\xC3\xADt\xC3\xA1sok: 18, legfeljebb (n - m + 1) "
            "* m = 18"},
        MessageCase{
            "CountsNotSeen",
            "Kiprobalt kezdopoziciok es osszehasonlitasok: nem latszanak, legfeljebb (n - m + "
            "1) * m = 10",
            "Kipr\xC3\xB3"
            "b\xC3\xA1lt kezd\xC5\x91poz\xC3\xAD"
            "ci\xC3\xB3k \xC3\xA9s \xC3\xB6sszehasonl\xC3\xADt\xC3\xA1sok: nem "
            "l\xC3\xA1tszanak, legfeljebb (n - m + 1) * m = 10"},
        // The console's other lines: paths, file names and options are code.
        MessageCase{"PageWritten",
                    "Kesz a lepesek.html, nyisd meg egy bongeszoben: /home/kod/szo/lepesek.html",
                    "K\xC3\xA9sz a lepesek.html, nyisd meg egy b\xC3\xB6ng\xC3\xA9sz\xC5\x91"
                    "ben: /home/kod/szo/lepesek.html"},
        MessageCase{"NoFileHere",
                    "Hibas fajlnev (a t2.txt-t ebben a mappaban kerestem: C:\\kod\\szo)",
                    "Hib\xC3\xA1s f\xC3\xA1jln\xC3\xA9v (a t2.txt-t ebben a mapp\xC3\xA1"
                    "ban kerestem: C:\\kod\\szo)"},
        MessageCase{"BlankLine", "(Ures sor. Ird be a keresett szot, szokoz nelkul.)",
                    "(\xC3\x9Cres sor. \xC3\x8Drd be a keresett sz\xC3\xB3t, sz\xC3\xB3k\xC3\xB6z "
                    "n\xC3\xA9lk\xC3\xBCl.)"},
        MessageCase{"Prompt", "Kerem a szoveget:", "K\xC3\xA9rem a sz\xC3\xB6veget:"},
        MessageCase{
            "Usage",
            "Hasznalat: lepesenkent [-b | --billentyuzet] [-t | --tomor] [--html] [-h | --help]",
            "Haszn\xC3\xA1lat: lepesenkent [-b | --billentyuzet] [-t | --tomor] [--html] [-h | "
            "--help]"},
        MessageCase{"OptionExplained", "-t, --tomor: kezdopozicionkent egyetlen sor.",
                    "-t, --tomor: kezd\xC5\x91poz\xC3\xAD"
                    "ci\xC3\xB3nk\xC3\xA9nt egyetlen sor."},
        MessageCase{"UnknownOption", "Ismeretlen kapcsolo: --kod (lepesenkent --help)",
                    "Ismeretlen kapcsol\xC3\xB3: --kod (lepesenkent --help)"},
        MessageCase{
            "SuffixOnAFileName",
            "Feladat fuggvenyt ugy, ahogy az src/main.cpp-bol a lepesenkent forditasakor",
            "Feladat f\xC3\xBCggv\xC3\xA9nyt \xC3\xBAgy, ahogy az src/main.cpp-b\xC5\x91l a "
            "lepesenkent ford\xC3\xADt\xC3\xA1sakor"},
        MessageCase{"WriteError", "Irasi hiba: lepesek.html",
                    "\xC3\x8Dr\xC3\xA1si hiba: lepesek.html"},
        MessageCase{"Lines", "Tul hosszu sor\nKerem a keresett szot:\n",
                    "T\xC3\xBAl hossz\xC3\xBA sor\nK\xC3\xA9rem a keresett sz\xC3\xB3t:\n"}),
    teszt::CaseName());

// A suffix after a number: the console writes the one nevelo.h chose
// without its accent, the page with it. What only looks like one stays.
INSTANTIATE_TEST_SUITE_P(
    Suffixes, EkezetesTest,
    testing::Values(MessageCase{"OtoOnThePage", "a kod s[5]-ot olvasta",
                                "a k\xC3\xB3"
                                "d s[5]-\xC3\xB6t olvasta"},
                    MessageCase{"HatotAsItIs", "a kod s[6]-ot olvasta",
                                "a k\xC3\xB3"
                                "d s[6]-ot olvasta"},
                    MessageCase{"NullatAsItIs", "a kod p[0]-t olvasta",
                                "a k\xC3\xB3"
                                "d p[0]-t olvasta"},
                    MessageCase{"OtszorOnThePage", "A konyvtar 5-szor hasonlitott",
                                "A k\xC3\xB6nyvt\xC3\xA1r 5-sz\xC3\xB6r hasonl\xC3\xADtott"},
                    MessageCase{"NegyszerAsItIs", "A konyvtar 4-szer hasonlitott",
                                "A k\xC3\xB6nyvt\xC3\xA1r 4-szer hasonl\xC3\xADtott"},
                    // Not what nevelo.h would choose for the number: no suffix of its.
                    MessageCase{"OtherSuffix", "0-nak vettem, 6-ot", "0-nak vettem, 6-ot"},
                    MessageCase{"WrongSuffixKept", "s[5]-t es 4-szor", "s[5]-t \xC3\xA9s 4-szor"}),
    teszt::CaseName());

// The text of the string literal at src[k], "..." or R"(...)", its escapes
// read: \xC3 as its byte, \n, \t, \0 and the like as a blank that parts
// words, \\ and \" as themselves. k moves past it.
std::string LiteralAt(const std::string& src, std::size_t& k)
{
    // Only a raw literal begins with R here, since Literals calls this at a quote or at R followed
    // by a quote. It is handled apart because a backslash or a quote inside it is plain text,
    // which the loop further down would misread.
    if (src[k] == 'R') {
        // The delimiter, if there is one, stands between the opening quote at k + 1 and this
        // parenthesis. Neither search below is checked for failure, so the literal has to be
        // complete, as it is in source that compiles.
        const std::size_t open = src.find('(', k);
        // Builds the exact closing sequence, delimiter included, so that a parenthesis and quote
        // inside the text do not end it early. For R"x(ab)x" with k = 0 the parenthesis is at 3,
        // substr(2, 1) gives x, and the sequence looked for is )x followed by a quote.
        const std::string end = ")" + src.substr(k + 2, open - k - 2) + "\"";
        const std::size_t close = src.find(end, open);
        // Leaves k on the first character after the closing quote, as the other branch does. In
        // the example R"x(ab)x" the closing sequence starts at 6 and is 3 long, so k becomes 9.
        k = close + end.size();
        // The text between the parentheses, unchanged, line breaks included. In the same example
        // that is substr(4, 2), which is ab.
        return src.substr(open + 1, close - open - 1);
    }
    std::string text;
    // The first ++k steps over the opening quote. The loop stops at a quote that no backslash
    // precedes as its escape: for an escaped one the body has already moved k from the backslash
    // onto the quote, so the loop's own ++k passes it and the condition does not see it.
    for (++k; k < src.size() && src[k] != '"'; ++k) {
        // An ordinary character is copied. For a backslash, the condition of the next branch moves
        // k onto the character after it, and that happens whether or not it is an x; the last
        // branch relies on it, since it reads src[k] as the escape's letter.
        if (src[k] != '\\') {
            text += src[k];
        } else if (src[++k] == 'x') {
            // Takes exactly two hex digits, the form in which these sources write a byte. For \xC3
            // the digits C3 give 195, stored as the single byte 0xC3, so a UTF-8 letter written as
            // two escapes comes out as its two real bytes and UnaccentedWords can see that it is
            // not ASCII.
            text += static_cast<char>(std::stoi(src.substr(k + 1, 2), nullptr, 16));
            // Moves from the x to the second digit; the loop's ++k then goes past it. With the
            // backslash at 10, the x is at 11, k becomes 13 here and 14 for the next round.
            k += 2;
        } else {
            // A blank, because the escape's letter must not stick to its neighbours: "sor\nKerem"
            // has to give the words sor and Kerem, not sornKerem. An escape outside this list,
            // such as a backslash or a quote, stands for its own character and is kept as that.
            text += std::string("abfnrtv0").find(src[k]) != std::string::npos ? ' ' : src[k];
        }
    }
    // From the closing quote to the character after it. Without this step Literals would take the
    // closing quote for the start of another literal.
    ++k;
    return text;
}

// Past the comment, character literal or #include line at src[k]; k where
// there is none.
std::size_t PastNonCode(const std::string& src, std::size_t k)
{
    // Gives the position just after the next occurrence of end, or the end of the source if there
    // is none, so that a // comment on a last line without a line break ends the scan instead of
    // failing.
    const auto past = [&src](const std::string& end, std::size_t from) {
        const std::size_t z = src.find(end, from);
        return z == std::string::npos ? src.size() : z + end.size();
    };
    // A # counts only as the first character of a line, and then the whole line is passed. That
    // keeps the quoted file name of an #include from being read as a message. Passing the line
    // break too leaves k at the start of the next line, where src[k - 1] is again the line break,
    // so directives that follow one another are recognised in turn.
    if (src.compare(k, 2, "//") == 0 || (src[k] == '#' && (k == 0 || src[k - 1] == '\n'))) {
        return past("\n", k);
    }
    if (src.compare(k, 2, "/*") == 0) {
        return past("*/", k + 2);
    }
    // Returning k unchanged is the signal to Literals that code or a string literal starts here.
    // In the other cases the result is greater than k, which is why the caller can tell the two
    // apart by comparing.
    if (src[k] != '\'') {
        return k;
    }
    // A character literal has to be passed as a unit, because '"' would otherwise seem to open a
    // string and shift the reading of the quotes after it. Starting at k + 1 keeps the opening
    // apostrophe from being taken for the closing one.
    std::size_t z = k + 1;
    while (z < src.size() && src[z] != '\'') {
        // A backslash takes the next character with it, so an escaped apostrophe does not end the
        // literal. For '\'' with k = 0, z goes from 1 to 3, finds the closing apostrophe there,
        // and the function returns 4.
        z += src[z] == '\\' ? 2U : 1U;
    }
    return z + 1;
}

// The string literals of a C++ source, those written one after another
// joined as the compiler joins them.
std::vector<std::string> Literals(const std::string& src)
{
    // Filled in the order of the source. Joining matters because Ekezetes is given one entry at a
    // time: "kezdo" "poziciok" on two lines must reach it as kezdopoziciok, or the two halves
    // would be judged as words of their own. Phrases and suffixes that need their neighbours are
    // kept together in the same way.
    std::vector<std::string> literals;
    // True from the end of a literal for as long as nothing but white space, comments or
    // preprocessor lines has followed. It starts false and first becomes true after a push_back,
    // so literals.back() is not reached while the vector is empty.
    bool joined = false; // the last literal may go on
    std::size_t k = 0;
    // Whatever stands at k is consumed by one of three branches, and each of them moves k forward,
    // so the loop ends. A literal is taken whole from its opening quote; an apostrophe or two
    // slashes inside a message are therefore not mistaken for a character literal or a comment.
    while (k < src.size()) {
        // Asked before the test for a quote, so that quotes inside comments and character literals
        // are gone by the time strings are looked for.
        const std::size_t past = PastNonCode(src, k);
        if (past != k) {
            // PastNonCode also passes character literals, and those are code: in "a" + 'b' "c" the
            // two strings are not neighbours. The first character tells the cases apart, an
            // apostrophe ending the run and a comment leaving it as it was.
            joined = joined && src[k] != '\''; // a comment between them does not part them
            k = past;
        } else if (src[k] == '"' || src.compare(k, 2, "R\"") == 0) {
            // LiteralAt takes k by reference and leaves it after the literal, so this branch has
            // no step of its own.
            std::string text = LiteralAt(src, k);
            if (joined) {
                // Appended with nothing between, as adjacent literals are joined in C++. A blank
                // here would cut a word that was split across two source lines.
                literals.back() += text;
            } else {
                literals.push_back(text);
            }
            joined = true;
        } else {
            // White space between two literals keeps them joined; a comma, a semicolon, << or a
            // name ends the run, and the next literal becomes an entry of its own. The cast is
            // needed because std::isspace is undefined for a negative char, which a byte of an
            // accented letter can be.
            joined = joined && std::isspace(static_cast<unsigned char>(src[k])) != 0;
            ++k;
        }
    }
    return literals;
}

// The words of the page's text that are still ASCII, of two letters or
// more: a single letter is one of the code's names (s, p, i).
std::vector<std::string> UnaccentedWords(const std::string& text)
{
    // Words are gathered byte by byte, and ascii tells whether the current one has been plain so
    // far. From "t2.txt-ben" the pieces are t2, txt and ben: the first is dropped for its digit,
    // and the other two are returned and must be found in kRightAsTheyAre.
    std::vector<std::string> words;
    std::string word;
    bool ascii = true;
    // Closes the current word and resets both variables for the next one. It captures by reference
    // because it changes them. With several separators in a row the word is empty, the size test
    // rejects it, and the reset does no harm.
    const auto end = [&] {
        // A word with a digit or an underscore is a name or a number, such as out_of_range, and is
        // left out whole. The size is in bytes, so an accented letter standing alone has size 2,
        // but ascii has already ruled it out.
        if (ascii && word.size() > 1 && word.find_first_of("0123456789_") == std::string::npos) {
            words.push_back(word);
        }
        word.clear();
        ascii = true;
    };
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        // The bytes of a UTF-8 letter outside ASCII are all 0x80 or above, so they count as part
        // of the word. If they parted words, keresés would fall into keres and s, and the check
        // would be looking at fragments. The underscore is let in so that the test in end can
        // reject the whole name rather than see its parts.
        if (std::isalnum(b) != 0 || c == '_' || b >= 0x80) {
            word += c;
            // One byte above ASCII is enough to count the word as accented. This tells whether
            // Ekezetes touched the word, not whether each accent in it is right; the exact
            // spelling is what the MessageCase pairs compare.
            ascii = ascii && b < 0x80;
        } else {
            end();
        }
    }
    // A text may end in a letter, with no separator to close the last word. Without this call that
    // word would be missing from the result.
    end();
    return words;
}

// Words the page may show as the console does: Hungarian words that take no
// accent, and the code's, the programs' and the formats' names. A new
// message's word is either in Ekezetes's list or here; one in neither is a
// word the page would show without its accent.
const std::set<std::string> kRightAsTheyAre = {
    // Hungarian, accented as it is
    "Az", "Bemenet", "Csak", "Ennek", "Ez", "Ha", "Ismeretlen", "Itt", "Jelek", "Kimenet", "Nem",
    "Nincs", "ad", "addigra", "ahogy", "ahol", "alakban", "alatta", "alattuk", "amelynek", "ami",
    "az", "azt", "be", "benne", "ciklus", "csak", "csupa", "de", "ebbe", "ebben", "egy", "egyetlen",
    "egyezik", "ekkor", "el", "eredeti", "ez", "ezek", "ezeket", "ezt", "ha", "hanem", "hely",
    "helyett", "hiba", "hossza", "hosszabb", "igen", "is", "ismeretlen", "ismert", "itt", "jellel",
    "kapott", "karakter", "karaktert", "keres", "keresem", "keresett", "kerestem", "kezdve", "ki",
    "le", "lefordult", "legfeljebb", "legnagyobb", "lehet", "lent", "maga", "megmondja",
    "megmutatja", "mentsd", "mentve", "mert", "minden", "mint", "mit", "mutatja", "mutatnom", "nem",
    "nincs", "nincsenek", "nulla", "nyilakkal", "nyisd", "oldalba", "oldalt", "olvas", "olvasott",
    "olvassa", "olvasta", "ott", "pedig", "program", "projektet", "rajta", "sor", "sora",
    "tartozik", "te", "teszi", "tudom", "ugyanaz", "ugyanazokat", "vagy", "van", "vannak", "veszi",
    "vettem", "visszaperjel", "viszont", "zipben", "nemcsak", "alkalommal", "kimenete",
    "hibakimenete", "semmit", "lefuttatni",
    // "meg" as a prefix (nyisd meg); "meg 3 kezdopozicio" is a phrase of Ekezetes's
    "meg",
    // suffixes after a hyphen: t2.txt-ben, BOM-mal, 0-nak, C++-os; those after a count or an
    // index, s[5]-ot, 4-szer, are the ones nevelo.h chose
    "ban", "ben", "et", "kel", "mal", "nak", "os", "ot", "szer", "szor", "vel",
    // the code's names, the programs' and files' names, options, formats
    "ANSI", "BB", "BF", "BOM", "CMake", "CR", "EF", "Egyezik", "Egyeziket", "Egyezikkel", "FE",
    "FF", "Feladat", "Feladatot", "LF", "UTF", "Unicode", "at", "begin", "billentyuzet", "compare",
    "cpp", "data", "end", "exe", "find", "help", "html", "lepesek", "lepesenkent", "main", "src",
    "std", "substr", "szokereso", "tomor", "txt",
    // a companion older than its code: it "nem fordult le"; build again with cmake
    "fordult", "mostani", "cmake", "workflow", "preset", "run"};

// The words of a source's messages that the page would show as the console
// does, with the message they are in, added to unknown; whether the
// messages of the textbook scan were among them.
bool UnknownWords(const std::filesystem::path& file, std::set<std::string>& unknown)
{
    // Read as bytes, so that nothing is translated on the way. A file that cannot be opened leaves
    // the text empty and gives no words and no error, which looks the same as a source with
    // nothing to report; the test therefore checks that the file exists before calling this.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream src;
    src << in.rdbuf();
    bool found = false;
    // Taken by value, since the quotes are erased from it below. Every string literal of the
    // source comes through here, not just messages, so file names and option names are split into
    // words as well; that is why kRightAsTheyAre holds words like txt and html.
    for (std::string literal : Literals(src.str())) {
        // Quotes in a message frame the learner's text, which here is not
        // yet there.
        literal.erase(std::remove(literal.begin(), literal.end(), '"'), literal.end());
        // Looked for in the text as the console has it, before Ekezetes turns tankonyvi into its
        // accented form. The caller expects this sentence to turn up, so if the message is
        // reworded in its source, the string here has to follow.
        found = found || literal.find("Ez nem a tankonyvi kereses: ") != std::string::npos;
        // The check is made on the page's form: a word that Ekezetes knows comes back with its
        // accent and is filtered out by UnaccentedWords. What remains is either right without one
        // or unknown to Ekezetes.
        for (const std::string& word : UnaccentedWords(Ekezetes(literal))) {
            // The comparison is exact, capitals included, which is why Az and az both stand in the
            // list. A listed word that begins a sentence in a new message needs its capitalised
            // form there too.
            if (kRightAsTheyAre.count(word) == 0) {
                // The entry holds the word, the file's name and the message, so one word unknown
                // in two messages gives two entries, while a repeat within the same message
                // collapses in the set. The message is shown as it was read, with its quotes
                // erased and escapes such as \n turned to blanks, so a search for it in the source
                // may need a shorter piece.
                std::string where = word;
                where += " (" + file.filename().string();
                where += ": " + literal + ")";
                unknown.insert(where);
            }
        }
    }
    // Says whether the known sentence was in this file alone; the results of the files are
    // combined by the test.
    return found;
}

// Every message the companion prints comes from these sources, the
// program's prompts and errors among them (it reads as the program does), so
// every word of their literals is looked at: a message added later too.
TEST(EkezetesCoverageTest, EveryWordOfTheMessagesIsKnown)
{
    // The folder above the one SZOKERESO_PELDAK names; the paths in the loop are relative to it.
    // If that folder is moved within the tree, the check in the loop fails and prints the path it
    // tried.
    const std::filesystem::path root = std::filesystem::path(SZOKERESO_PELDAK) / "..";
    // Shared by the calls for all the files, so one run reports the unknown words of every source
    // together instead of stopping at the first.
    std::set<std::string> unknown;
    bool found = false; // a message known to be there: the scan reads them
    // The list is written out by hand. A new source that prints messages has to be added here, or
    // its words are not looked at and the test still passes.
    for (const char* file : {"lepesenkent/szavak/lepesek.cpp", "lepesenkent/rogzites/kovetes.cpp",
                             "lepesenkent/lepesenkent.cpp", "lepesenkent/szavak/nevelo.cpp",
                             "src/main.cpp", "src/segedfvk.cpp"}) {
        // An ASSERT and not an EXPECT: a renamed or moved source would otherwise be read as empty
        // and add no unknown words. The test stops here and prints the path.
        ASSERT_TRUE(std::filesystem::is_regular_file(root / file)) << root / file;
        // The call stands on the left of || on purpose. With found first, the operator would skip
        // the call once the sentence had been seen, and the words of the remaining files would go
        // unread.
        found = UnknownWords(root / file, unknown) || found;
    }
    // Guards against passing for the wrong reason. If Literals stopped finding strings, unknown
    // would be empty and the last check would succeed with nothing examined; the known sentence
    // must therefore have been met in at least one file.
    EXPECT_TRUE(found);
    // Put together beforehand so that the failure message has one entry to a line. The set is
    // sorted, so the order depends on the words and not on the order in which the files were read.
    std::string list;
    for (const std::string& word : unknown) {
        list += "\n  ";
        list += word;
    }
    EXPECT_TRUE(unknown.empty()) << "words the page shows without their accent, or not listed "
                                    "as right as they are:"
                                 << list;
}

} // namespace
