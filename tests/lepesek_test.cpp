// The step-by-step scan: its counts against hand-counted cases and against a
// brute-force count on random inputs, its verdict against Feladat, and its
// output as a learner reads it.
#include "kereses.h"
#include "lepesek.h"
#include "segito.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct CountCase {
    const char* name;
    std::string text;
    std::string word;
    std::int64_t positions;
    std::int64_t comparisons;
    std::int64_t foundAt; // -1: not found
};

class LepesenkentCountTest : public testing::TestWithParam<CountCase> {};

TEST_P(LepesenkentCountTest, CountsAsCountedByHand)
{
    const CountCase& c = GetParam();
    std::string text = c.text;
    std::string word = c.word;
    std::ostringstream out;
    const Osszesites o = Lepesenkent(text, word, out);
    EXPECT_EQ(o.poziciok, c.positions);
    EXPECT_EQ(o.osszehasonlitasok, c.comparisons);
    EXPECT_EQ(o.hol, c.foundAt);
    EXPECT_EQ(o.l, c.foundAt >= 0);
    EXPECT_EQ(o.l, Feladat(text, word));
}

INSTANTIATE_TEST_SUITE_P(Counts, LepesenkentCountTest,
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
                             // Found past the positions shown one by one: 40 positions of 2 each.
                             CountCase{"MatchPastTheShownPositions", std::string(40, 'a') + "b",
                                       "ab", 40, 80, 39},
                             CountCase{"NotFound", "abc", "x", 3, 3, -1}),
                         teszt::CaseName());

// What the scan must count, from the definition: positions from the left
// until one matches; at each, characters up to and including the first that
// differs, or the whole word.
Osszesites BruteForce(const std::string& s, const std::string& p)
{
    Osszesites o;
    for (std::size_t i = 0; p.size() <= s.size() && i <= s.size() - p.size() && !o.l; ++i) {
        std::size_t k = 0;
        while (k < p.size() && s[i + k] == p[k]) {
            ++k;
        }
        ++o.poziciok;
        o.osszehasonlitasok += static_cast<std::int64_t>(std::min(k + 1, p.size()));
        if (k == p.size()) {
            o.l = true;
            o.hol = static_cast<std::int64_t>(i);
        }
    }
    return o;
}

// The scan's steps on one input, against Feladat and the brute-force count.
testing::AssertionResult CountsRight(std::string text, std::string word)
{
    std::ostringstream out;
    const Osszesites o = Lepesenkent(text, word, out);
    const Osszesites want = BruteForce(text, word);
    const auto n = static_cast<std::int64_t>(text.size());
    const auto m = static_cast<std::int64_t>(word.size());
    const bool right = o.l == Feladat(text, word) && o.l == want.l && o.poziciok == want.poziciok &&
                       o.osszehasonlitasok == want.osszehasonlitasok && o.hol == want.hol &&
                       o.osszehasonlitasok <= Korlat(n, m);
    if (right) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "text \"" << text << "\", word \"" << word << "\": found " << o.l << " at " << o.hol
           << ", " << o.poziciok << " positions, " << o.osszehasonlitasok
           << " comparisons; want found " << want.l << " at " << want.hol << ", " << want.poziciok
           << " positions, " << want.osszehasonlitasok << " comparisons";
}

TEST(LepesenkentRandomTest, AgreesWithFeladatAndBruteForce)
{
    // A fixed seed, so a failure comes back the same every run.
    std::mt19937 random(20261216); // NOLINT(cert-msc32-c,cert-msc51-cpp)
    // Texts long enough to run past the positions shown one by one; mostly
    // 'a', so partial matches are many and a word with a 'b' or 'c' is found
    // late or not at all.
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

TEST(KorlatTest, IsZeroWhenNoPositionFits)
{
    EXPECT_EQ(Korlat(4, 3), 6);
    EXPECT_EQ(Korlat(4, 0), 0);
    EXPECT_EQ(Korlat(2, 3), 0);
    EXPECT_EQ(Korlat(2, 30), 0); // (n - m + 1) * m would be positive again
    // The largest inputs the search takes, without overflow.
    EXPECT_EQ(Korlat(2147483647, 1073741824), std::int64_t{1073741824} * 1073741824);
}

std::string Steps(std::string text, std::string word)
{
    std::ostringstream out;
    Lepesenkent(text, word, out);
    return out.str();
}

TEST(LepesenkentOutputTest, ShowsEachPositionWhole)
{
    EXPECT_EQ(Steps("aaab", "aab"), "Szoveg (s): \"aaab\", n = 4\n"
                                    "Szo (p):    \"aab\", m = 3\n"
                                    "Kezdopoziciok: i = 0 .. n - m = 1\n"
                                    "Jelek: = egyezo, x eltero karakter, . nem kiirhato bajt\n"
                                    "\n"
                                    "i = 0: 3 osszehasonlitas, elteres: s[2] = 'a', p[2] = 'b'\n"
                                    "  s: aaab\n"
                                    "  p: aab\n"
                                    "     ==x\n"
                                    "i = 1: 3 osszehasonlitas, egyezik\n"
                                    "  s: aaab\n"
                                    "  p:  aab\n"
                                    "      ===\n");
}

TEST(LepesenkentOutputTest, NoPositionForALongerWord)
{
    EXPECT_EQ(Steps("aa", "aaa"), "Szoveg (s): \"aa\", n = 2\n"
                                  "Szo (p):    \"aaa\", m = 3\n"
                                  "Kezdopoziciok: nincs, a szo hosszabb a szovegnel (n - m = -1)\n"
                                  "Jelek: = egyezo, x eltero karakter, . nem kiirhato bajt\n"
                                  "\n");
}

TEST(LepesenkentOutputTest, BytesThatAreNotPrintableKeepTheirColumn)
{
    // An accented letter in UTF-8 is two bytes; the tab is one.
    const std::string steps = Steps("f\xC3\xA1j\tx", "\xC3\xA9");
    EXPECT_NE(steps.find("i = 1: 2 osszehasonlitas, elteres: s[2] = 0xA1, p[1] = 0xA9\n"
                         "  s: f..j.x\n"
                         "  p:  ..\n"
                         "      =x\n"),
              std::string::npos)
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

TEST(LepesenkentOutputTest, LongInputStaysOnAFewScreens)
{
    // 10000 positions of 2 comparisons each (a = a, then a against b).
    const std::string text(10000, 'a');
    const std::vector<std::string> lines = Lines(Steps(text, "ab"));
    EXPECT_LE(lines.size(), 4 + 1 + 4 * (RESZLETES + 1) + 1);
    for (const std::string& line : lines) {
        EXPECT_LE(line.size(), 80U) << line;
    }
    // The first 30 positions (60 comparisons) and the last (2) are shown.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "... i = 30 .. 9997: meg 9968 pozicio, 19936 osszehasonlitas"),
              lines.end());
    const std::vector<std::string> last(lines.end() - 4, lines.end());
    EXPECT_EQ(last, (std::vector<std::string>{
                        "i = 9998: 2 osszehasonlitas, elteres: s[9999] = 'a', p[1] = 'b'",
                        "  s: ..." + std::string(64, 'a'),
                        "  p:    " + std::string(62, ' ') + "ab",
                        "        " + std::string(62, ' ') + "=x",
                    }));
}

TEST(LepesenkentOutputTest, WindowFollowsALongWordToItsMismatch)
{
    // The word differs only in its last letter, 99 letters after its start.
    const std::string text = std::string(200, 'a');
    const std::string word = std::string(99, 'a') + "b";
    const std::vector<std::string> lines = Lines(Steps(text, word));
    const std::string& marks = lines.at(8); // position 0's comparisons
    EXPECT_EQ(lines.at(5), "i = 0: 100 osszehasonlitas, elteres: s[99] = 'a', p[99] = 'b'");
    EXPECT_EQ(marks.back(), 'x');
    EXPECT_LE(marks.size(), 80U);
}

} // namespace
