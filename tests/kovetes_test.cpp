// The companion's recorder on the program's own search: its counts against
// hand-counted cases and a brute-force count on random inputs, its text as a
// learner reads it, and the data it gives the page.
#include "kereses.h"
#include "oldal/oldal.h"
#include "rogzites/kovetes.h"
#include "segito.h"
#include "szavak/lepesek.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using kovetes::Nyomkovetes;

KovetettSzoveg Kovetett(const std::string& t)
{
    KovetettSzoveg k;
    k.Tartalom() = t;
    return k;
}

Nyomkovetes Kovet(const std::string& text, const std::string& word)
{
    KovetettSzoveg s = Kovetett(text);
    KovetettSzoveg p = Kovetett(word);
    return kovetes::Kovet(s, p);
}

struct CountCase {
    const char* name;
    std::string text;
    std::string word;
    std::int64_t positions;
    std::int64_t comparisons;
    std::int64_t foundAt; // -1: not found
};

class KovetCountTest : public testing::TestWithParam<CountCase> {};

TEST_P(KovetCountTest, CountsAsCountedByHand)
{
    const CountCase& c = GetParam();
    const Nyomkovetes nyom = Kovet(c.text, c.word);
    // Where it stopped on a match: the last position kept is the last tried.
    const std::int64_t foundAt =
        nyom.poziciok.empty() || !nyom.poziciok.back().eredmeny ? -1 : nyom.poziciok.back().i;
    EXPECT_EQ(std::make_tuple(nyom.osszes_pozicio, nyom.osszes_osszehasonlitas, foundAt),
              std::make_tuple(c.positions, c.comparisons, c.foundAt));
    EXPECT_EQ(nyom.l, c.foundAt >= 0);
    // The program's own search, built as written, is the textbook scan.
    EXPECT_EQ(nyom.tankonyv.elteres, kovetes::Elteres::Nincs);
    EXPECT_TRUE(nyom.megallt.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Counts, KovetCountTest,
    testing::Values(
        // 0: a, a, then a against b; 1: a, a, b.
        CountCase{"Overlap", "aaab", "aab", 2, 6, 1},
        CountCase{"WordLongerThanText", "aa", "aaa", 0, 0, -1},
        CountCase{"EmptyWord", "alma", "", 1, 0, 0},
        CountCase{"EmptyWordEmptyText", "", "", 1, 0, 0},
        // Every position compares the whole word: (8 - 3 + 1) * 3.
        CountCase{"WorstCase", "aaaaaaaa", "aab", 6, 18, -1},
        // Five first letters that differ, then the whole word.
        CountCase{"AtLastPosition", "alma korte", "korte", 6, 10, 5},
        CountCase{"StopsAtFirstMatch", "abcabc", "abc", 1, 3, 0},
        // Found past the positions kept read by read: 40 positions of 2 each.
        CountCase{"MatchPastTheKeptPositions", std::string(40, 'a') + "b", "ab", 40, 80, 39},
        // 61 positions, most of them recorded fast.
        CountCase{"WorstCasePastTheKeptPositions", std::string(64, 'a'), "aaab", 61, 244, -1},
        CountCase{"NotFound", "abc", "x", 3, 3, -1}),
    teszt::CaseName());

// What the recorder must count, from the definition: positions from the
// left until one matches; at each, characters up to and including the
// first that differs, or the whole word.
struct Want {
    std::int64_t positions = 0;
    std::int64_t comparisons = 0;
    bool found = false;
};

Want BruteForce(const std::string& s, const std::string& p)
{
    Want w;
    for (std::size_t i = 0; p.size() <= s.size() && i <= s.size() - p.size() && !w.found; ++i) {
        std::size_t k = 0;
        while (k < p.size() && s[i + k] == p[k]) {
            ++k;
        }
        ++w.positions;
        w.comparisons += static_cast<std::int64_t>(std::min(k + 1, p.size()));
        w.found = k == p.size();
    }
    return w;
}

// The recorder on one input, against Feladat and the brute-force count.
testing::AssertionResult CountsRight(std::string text, std::string word)
{
    const Nyomkovetes nyom = Kovet(text, word);
    const Want want = BruteForce(text, word);
    const std::int64_t kept = std::accumulate(
        nyom.poziciok.begin(), nyom.poziciok.end(), std::int64_t{0},
        [](std::int64_t sum, const kovetes::Pozicio& poz) { return sum + poz.osszehasonlitas; });
    // The gap's counts and the kept positions add up to the whole.
    const bool right = nyom.osszes_pozicio == want.positions &&
                       nyom.osszes_osszehasonlitas == want.comparisons && nyom.l == want.found &&
                       nyom.l == Feladat(text, word) &&
                       nyom.tankonyv.elteres == kovetes::Elteres::Nincs &&
                       kept + nyom.kihagyott_osszehasonlitasok == nyom.osszes_osszehasonlitas;
    if (right) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "text \"" << text << "\", word \"" << word << "\": " << nyom.osszes_pozicio
           << " positions, " << nyom.osszes_osszehasonlitas << " comparisons (" << kept << " kept, "
           << nyom.kihagyott_osszehasonlitasok << " in the gap), found " << nyom.l << "; want "
           << want.positions << " positions, " << want.comparisons << " comparisons, found "
           << want.found;
}

TEST(KovetRandomTest, AgreesWithFeladatAndBruteForce)
{
    // A fixed seed, so a failure comes back the same every run.
    std::mt19937 random(20261216); // NOLINT(cert-msc32-c,cert-msc51-cpp)
    // Texts long enough to run past the positions recorded read by read;
    // mostly 'a', so partial matches are many and a word with a 'b' or 'c' is
    // found late or not at all.
    std::uniform_int_distribution<std::size_t> textLength(0, 100);
    std::uniform_int_distribution<std::size_t> wordLength(0, 6);
    std::discrete_distribution<int> letter({8, 1, 1});
    const auto make = [&](std::size_t length) {
        std::string t;
        for (std::size_t k = 0; k < length; ++k) {
            t += static_cast<char>('a' + letter(random));
        }
        return t;
    };
    for (int round = 0; round < 5000; ++round) {
        const std::string text = make(textLength(random));
        ASSERT_TRUE(CountsRight(text, make(wordLength(random))));
    }
}

TEST(KovetTest, KeepsTheFirstComparisonsOfALongWordAndTheLast)
{
    // 1000 equal letters compared at position 0, then the difference.
    const Nyomkovetes nyom = Kovet(std::string(2000, 'a'), std::string(1000, 'a') + "b");
    const kovetes::Pozicio& poz = nyom.poziciok.front();
    EXPECT_EQ(poz.osszehasonlitas, 1001);
    ASSERT_EQ(poz.lepesek.size(), kovetes::LEPESEK + 1);
    EXPECT_EQ(poz.kihagyva, 1001 - static_cast<std::int64_t>(kovetes::LEPESEK) - 1);
    EXPECT_EQ(poz.lepesek.back().s, 1000);
    EXPECT_EQ(poz.lepesek.back().p, 1000);
    EXPECT_FALSE(poz.lepesek.back().egyenlo);
}

TEST(KorlatTest, IsZeroWhenNoPositionFits)
{
    EXPECT_EQ(kovetes::Korlat(4, 3), 6);
    EXPECT_EQ(kovetes::Korlat(4, 0), 0);
    EXPECT_EQ(kovetes::Korlat(2, 3), 0);
    EXPECT_EQ(kovetes::Korlat(2, 30), 0); // (n - m + 1) * m would be positive again
    // The largest inputs the search takes, without overflow.
    EXPECT_EQ(kovetes::Korlat(2147483647, 1073741824), std::int64_t{1073741824} * 1073741824);
}

std::string Steps(const std::string& text, const std::string& word, bool compact = false)
{
    KovetettSzoveg s = Kovetett(text);
    KovetettSzoveg p = Kovetett(word);
    const Nyomkovetes nyom = kovetes::Kovet(s, p);
    std::ostringstream out;
    Lepesek(out, s.Tartalom(), p.Tartalom(), nyom, compact);
    Osszegzes(out, s.Tartalom(), p.Tartalom(), nyom);
    return out.str();
}

// The trace of "aab" in "aaab" begins so, with the marks' legend where the
// marks follow (not in the compact trace), and ends so.
const std::string kAaabStrings = "Szoveg (s): \"aaab\", n = 4\n"
                                 "Szo (p):    \"aab\", m = 3\n"
                                 "Kezdopoziciok: i = 0 .. n - m = 1\n";
const std::string kAaabHeader = kAaabStrings + "Jelek: = egyezo, x eltero bajt\n\n";
const std::string kAaabEnd =
    "benne van\n"
    "Kiprobalt kezdopoziciok: 2, osszehasonlitasok: 6, legfeljebb (n - m + 1) * m = 6\n";

TEST(LepesekOutputTest, ShowsEachPositionWhole)
{
    EXPECT_EQ(Steps("aaab", "aab"),
              kAaabHeader +
                  "i = 0: 3 osszehasonlitas, elteres: s[2] = 'a', p[2] = 'b'\n"
                  "  s: aaab\n"
                  "  p: aab\n"
                  "     ==x\n"
                  "i = 1: 3 osszehasonlitas, egyezik\n"
                  "  s: aaab\n"
                  "  p:  aab\n"
                  "      ===\n" +
                  kAaabEnd);
}

TEST(LepesekOutputTest, CompactIsOneLineAPosition)
{
    EXPECT_EQ(Steps("aaab", "aab", true),
              kAaabStrings + "\n" +
                  "i = 0: 3 osszehasonlitas, elteres: s[2] = 'a', p[2] = 'b'\n"
                  "i = 1: 3 osszehasonlitas, egyezik\n" +
                  kAaabEnd);
}

TEST(LepesekOutputTest, NoPositionForALongerWord)
{
    EXPECT_EQ(Steps("aa", "aaa"),
              "Szoveg (s): \"aa\", n = 2\n"
              "Szo (p):    \"aaa\", m = 3\n"
              "Kezdopoziciok: nincs, a szo hosszabb a szovegnel (n - m = -1)\n"
              "\n"
              "Nincs benne\n"
              "Kiprobalt kezdopoziciok: 0, osszehasonlitasok: 0, a szo hosszabb a szovegnel, "
              "sehol sem fer el benne: egyetlen kezdopoziciot sem probal ki\n");
}

TEST(LepesekOutputTest, EveryByteShownAsWhatItIs)
{
    // A tab, a backslash, an accented letter in UTF-8 (two bytes) and a
    // full stop: only the full stop shows as a dot, and every cell is as
    // wide as the widest, so the word stays under its place.
    const std::string steps = Steps("f\xC3\xA1\t\\.x", "\xC3\xA9");
    EXPECT_NE(
        steps.find("Bajtok: \\t tabulator, \\r kocsivissza (CR), \\n soremeles (LF), \\0 nulla,\n"
                   "        \\\\ visszaperjel, "
                   "\\xC3 bajt hexaban\n"),
        std::string::npos)
        << steps;
    EXPECT_NE(steps.find("i = 1: 2 osszehasonlitas, elteres: s[2] = '\\xA1', p[1] = '\\xA9'\n"
                         "  s: f   \\xC3\\xA1\\t  \\\\  .   x\n"
                         "  p:     \\xC3\\xA9\n"
                         "         =   x\n"),
              std::string::npos)
        << steps;
}

TEST(LepesekOutputTest, BlanksAtTheEndsAreNamed)
{
    const std::string steps = Steps(" alma korte", "korte ");
    EXPECT_NE(steps.find("Szoveg (s): \" alma korte\", n = 11 (az elejen 1 szokoz)\n"),
              std::string::npos)
        << steps;
    EXPECT_NE(steps.find("Szo (p):    \"korte \", m = 6 (a vegen 1 szokoz)\n"), std::string::npos)
        << steps;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

const std::string kCounts10000 =
    "Kiprobalt kezdopoziciok: 10000, osszehasonlitasok: 20000, legfeljebb (n - m + 1) * m = 20000";

TEST(LepesekOutputTest, LongInputStaysOnAFewScreens)
{
    // 9999 positions of 2 comparisons each (a = a, then a against b), then
    // the word at the end.
    const std::vector<std::string> lines = Lines(Steps(std::string(10000, 'a') + "b", "ab"));
    EXPECT_LE(lines.size(), 5 + 4 * (kovetes::RESZLETES + 1) + 1 + 2);
    // Every line of the steps fits in 80 columns; the counts' line after
    // them is as long as its numbers.
    for (auto line = lines.begin(); line != lines.end() - 2; ++line) {
        EXPECT_LE(line->size(), 80U) << *line;
    }
    // The first 30 positions (60 comparisons) and the last (2) are shown.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "... i = 30 .. 9998: meg 9969 kezdopozicio, 19938 osszehasonlitas"),
              lines.end());
    const std::vector<std::string> last(lines.end() - 6, lines.end());
    EXPECT_EQ(last, (std::vector<std::string>{
                        "i = 9999: 2 osszehasonlitas, egyezik",
                        "  s: ..." + std::string(63, 'a') + "b",
                        "  p:    " + std::string(62, ' ') + "ab",
                        "        " + std::string(62, ' ') + "==",
                        "benne van",
                        kCounts10000,
                    }));
}

// A word that differs only in its last letter, that many letters after its
// start: the window follows it, so the difference is always in sight.
struct WindowCase {
    const char* name;
    std::size_t equal;
};

class LepesekWindowTest : public testing::TestWithParam<WindowCase> {};

TEST_P(LepesekWindowTest, FollowsALongWordToItsMismatch)
{
    const std::size_t equal = GetParam().equal;
    const std::vector<std::string> lines =
        Lines(Steps(std::string(200, 'a'), std::string(equal, 'a') + "b"));
    EXPECT_EQ(lines.at(5), "i = 0: " + std::to_string(equal + 1) + " osszehasonlitas, elteres: s[" +
                               std::to_string(equal) + "] = 'a', p[" + std::to_string(equal) +
                               "] = 'b'");
    const std::string& marks = lines.at(8);
    EXPECT_EQ(marks.back(), 'x') << marks;
    EXPECT_LE(marks.size(), 80U);
}

INSTANTIATE_TEST_SUITE_P(Window, LepesekWindowTest,
                         // The window at position 0 holds cells 0 to 63.
                         testing::Values(WindowCase{"MismatchInTheLastCell", 63},
                                         WindowCase{"MismatchJustPast", 64},
                                         WindowCase{"MismatchFarPast", 99}),
                         teszt::CaseName());

// The page's data: small for any input, and safe inside the page.
TEST(AdatokTest, StaysSmallForALongLine)
{
    // A text of 64 KiB and a word of 2000 letters that is compared whole at
    // every position: 31 positions of 2000 comparisons are kept.
    KovetettSzoveg s = Kovetett(std::string(std::size_t{1} << 16, 'a'));
    KovetettSzoveg p = Kovetett(std::string(1999, 'a') + "b");
    const Nyomkovetes nyom = kovetes::Kovet(s, p);
    const std::string adatok = Adatok(s.Tartalom(), p.Tartalom(), nyom, {});
    EXPECT_LT(adatok.size(), 1000000U);
    EXPECT_NE(adatok.find("\"kihagyott_poziciok\":{\"utan\":30,"), std::string::npos);
    EXPECT_NE(adatok.find("\"kihagyva\":{\"utan\":200,\"db\":\"1799\"}"), std::string::npos);
}

TEST(AdatokTest, NothingEndsThePageScriptEarly)
{
    KovetettSzoveg s = Kovetett("</script><b>&");
    KovetettSzoveg p = Kovetett("\xFF<");
    const Nyomkovetes nyom = kovetes::Kovet(s, p);
    const std::string adatok = Adatok(s.Tartalom(), p.Tartalom(), nyom, {"<\"\\\x01\xC3\xA1\xC3"});
    EXPECT_EQ(adatok.find_first_of("<>&"), std::string::npos) << adatok;
    // A note is a JSON string: escaped, valid UTF-8 kept, a stray byte replaced.
    EXPECT_NE(adatok.find("\"megjegyzesek\":[\"\\u003c\\\"\\\\\\u0001\xC3\xA1\\ufffd\"]"),
              std::string::npos)
        << adatok;
}

TEST(KeresesForrasaTest, FromEgyezikToTheLineBeforeMain)
{
    const std::string kod = "#include \"x.h\"\r\n"
                            "\n"
                            "bool Egyezik(int i)\r\n"
                            "{\n"
                            "}\n"
                            "bool Feladat()\n"
                            "{\n"
                            "}\n"
                            "\n"
                            "int main()\n"
                            "{\n"
                            "}\n";
    const Forras f = KeresesForrasa(kod, olvaso::Elemez(kod, olvaso::Tokenek(kod)).terkep);
    EXPECT_EQ(f.elso, 3);
    EXPECT_EQ(f.sorok, (std::vector<std::string>{"bool Egyezik(int i)", "{", "}", "bool Feladat()",
                                                 "{", "}"}));
}

} // namespace
