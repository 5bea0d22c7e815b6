// The console's accents: where the companion decides it shows them (one
// decision, from what the machine tells of the console), and what it prints
// then, whole, beside what it prints without them.
#include "rogzites/kovetes.h"
#include "segito.h"
#include "szavak/konzol.h"
#include "szavak/lepesek.h"

#include <gtest/gtest.h>

#include <clocale>
#include <sstream>
#include <string>

namespace {

struct ConsoleCase {
    const char* name;
    Konzol konzol;
    Iras iras;
};

class ConsoleDecisionTest : public testing::TestWithParam<ConsoleCase> {};

TEST_P(ConsoleDecisionTest, AccentsWhereTheConsoleShowsUtf8)
{
    EXPECT_EQ(KonzolIrasa(GetParam().konzol), GetParam().iras);
}

INSTANTIATE_TEST_SUITE_P(
    Consoles, ConsoleDecisionTest,
    testing::Values(
        // A terminal of Linux or macOS, or a pipe whose environment asks.
        ConsoleCase{"Utf8Locale", Konzol{"UTF-8", false, false}, Iras::EkezetesKonzol},
        ConsoleCase{"Utf8SpelledOtherwise", Konzol{"utf8", false, false}, Iras::EkezetesKonzol},
        // LC_ALL=C, and a terminal in another codeset: the accents dropped.
        ConsoleCase{"CLocale", Konzol{"ANSI_X3.4-1968", false, false}, Iras::Konzol},
        ConsoleCase{"Latin2Terminal", Konzol{"ISO-8859-2", false, false}, Iras::Konzol},
        ConsoleCase{"Utf16IsNotUtf8", Konzol{"UTF-16", false, false}, Iras::Konzol},
        ConsoleCase{"NoLocale", Konzol{"", false, false}, Iras::Konzol},
        // A Windows console: only where it is written as UTF-16, whatever
        // the variables.
        ConsoleCase{"WindowsConsoleUtf16", Konzol{"", true, true}, Iras::EkezetesKonzol},
        ConsoleCase{"WindowsConsoleCodePage", Konzol{"", true, false}, Iras::Konzol},
        ConsoleCase{"WindowsConsoleBeforeLocale", Konzol{"UTF-8", true, false}, Iras::Konzol}),
    teszt::CaseName());

KovetettSzoveg Kovetett(const std::string& t)
{
    KovetettSzoveg k;
    k.Tartalom() = t;
    return k;
}

std::string Steps(const std::string& text, const std::string& word, Iras iras, bool compact)
{
    KovetettSzoveg s = Kovetett(text);
    KovetettSzoveg p = Kovetett(word);
    const kovetes::Nyomkovetes nyom = kovetes::Kovet(s, p);
    std::ostringstream out;
    Lepesek(out, s.Tartalom(), p.Tartalom(), nyom, compact, iras);
    Osszegzes(out, s.Tartalom(), p.Tartalom(), nyom, iras);
    return out.str();
}

TEST(AccentedTraceTest, SameTraceWithItsAccents)
{
    const std::string grids =
        "i = 0: 3 \xC3\xB6sszehasonl\xC3\xADt\xC3\xA1s, elt\xC3\xA9r\xC3\xA9s: "
        "s[2] = 'a', p[2] = 'b'\n"
        "  s: aaab\n"
        "  p: aab\n"
        "     ==x\n"
        "i = 1: 3 \xC3\xB6sszehasonl\xC3\xADt\xC3\xA1s, egyezik\n"
        "  s: aaab\n"
        "  p:  aab\n"
        "      ===\n";
    EXPECT_EQ(Steps("aaab", "aab", Iras::EkezetesKonzol, false),
              "Sz\xC3\xB6veg (s): \"aaab\", n = 4\n"
              "Sz\xC3\xB3 (p):    \"aab\", m = 3\n"
              "Kezd\xC5\x91poz\xC3\xAD"
              "ci\xC3\xB3k: i = 0 .. n - m = 1\n"
              "Jelek: = egyez\xC5\x91, x elt\xC3\xA9r\xC5\x91 b\xC3\xA1jt\n"
              "\n" +
                  grids +
                  "benne van\n"
                  "Kipr\xC3\xB3\x62\xC3\xA1lt kezd\xC5\x91poz\xC3\xAD"
                  "ci\xC3\xB3k: 2, \xC3\xB6sszehasonl\xC3\xADt\xC3\xA1sok: 6, legfeljebb (n - m + "
                  "1) * m = 6\n");
    EXPECT_EQ(Steps("aaab", "aab", Iras::Konzol, false),
              "Szoveg (s): \"aaab\", n = 4\n"
              "Szo (p):    \"aab\", m = 3\n"
              "Kezdopoziciok: i = 0 .. n - m = 1\n"
              "Jelek: = egyezo, x eltero bajt\n"
              "\n"
              "i = 0: 3 osszehasonlitas, elteres: s[2] = 'a', p[2] = 'b'\n"
              "  s: aaab\n"
              "  p: aab\n"
              "     ==x\n"
              "i = 1: 3 osszehasonlitas, egyezik\n"
              "  s: aaab\n"
              "  p:  aab\n"
              "      ===\n"
              "benne van\n"
              "Kiprobalt kezdopoziciok: 2, osszehasonlitasok: 6, legfeljebb (n - m + 1) * m = 6\n");
}

// The head lines only of the trace: where text and word are shown whole.
std::string Head(const std::string& text, const std::string& word, Iras iras)
{
    const std::string all = Steps(text, word, iras, true);
    const std::size_t second = all.find('\n', all.find('\n') + 1);
    return all.substr(0, second + 1);
}

struct HeadCase {
    const char* name;
    const char* text;
    const char* word;
    const char* accented; // the head lines on a console with accents
};

class AccentedHeadTest : public testing::TestWithParam<HeadCase> {};

// Letters as letters, where the text is letters throughout; anything else
// (a sign, a byte that is not UTF-8, a control byte) keeps every byte of
// that string as the grid shows it. Without accents, bytes always.
TEST_P(AccentedHeadTest, LettersWhereTheStringIsLetters)
{
    EXPECT_EQ(Head(GetParam().text, GetParam().word, Iras::EkezetesKonzol), GetParam().accented);
}

INSTANTIATE_TEST_SUITE_P(
    Strings, AccentedHeadTest,
    testing::Values(
        HeadCase{
            "Hungarian",
            "\xC3\x81rv\xC3\xADzt\xC5\xB1r\xC5\x91 t\xC3\xBCk\xC3\xB6rf\xC3\xBAr\xC3\xB3g\xC3\xA9p",
            "t\xC3\xBCk\xC3\xB6r",
            "Sz\xC3\xB6veg (s): \"\xC3\x81rv\xC3\xADzt\xC5\xB1r\xC5\x91 "
            "t\xC3\xBCk\xC3\xB6rf\xC3\xBAr\xC3\xB3g\xC3\xA9p\", n = 31\n"
            "Sz\xC3\xB3 (p):    \"t\xC3\xBCk\xC3\xB6r\", m = 7\n"},
        // The euro sign is no letter: that string as bytes, the other not.
        HeadCase{"SignInText", "\xE2\x82\xAC \xC3\xA1r", "\xC3\xA1r",
                 "Sz\xC3\xB6veg (s): \"\\xE2\\x82\\xAC \\xC3\\xA1r\", n = 7\n"
                 "Sz\xC3\xB3 (p):    \"\xC3\xA1r\", m = 3\n"},
        // \xE1 alone: an ANSI letter, not UTF-8.
        HeadCase{"AnsiByte", "\xE1rv\xC3\xADz", "rv",
                 "Sz\xC3\xB6veg (s): \"\\xE1rv\\xC3\\xADz\", n = 6\n"
                 "Sz\xC3\xB3 (p):    \"rv\", m = 2\n"},
        // The multiplication sign sits among the letters' bytes.
        HeadCase{"TimesSign",
                 "2\xC3\x97"
                 "3",
                 "3",
                 "Sz\xC3\xB6veg (s): \"2\\xC3\\x97"
                 "3\", n = 4\n"
                 "Sz\xC3\xB3 (p):    \"3\", m = 1\n"},
        HeadCase{"DivisionSign",
                 "6\xC3\xB7"
                 "2",
                 "2",
                 "Sz\xC3\xB6veg (s): \"6\\xC3\\xB7"
                 "2\", n = 4\n"
                 "Sz\xC3\xB3 (p):    \"2\", m = 1\n"},
        HeadCase{"Tab", "\xC3\xA1\tb", "b",
                 "Sz\xC3\xB6veg (s): \"\\xC3\\xA1\\tb\", n = 4\n"
                 "Sz\xC3\xB3 (p):    \"b\", m = 1\n"},
        // A cut letter at the end is no letter.
        HeadCase{"CutLetter", "ab\xC3", "b",
                 "Sz\xC3\xB6veg (s): \"ab\\xC3\", n = 3\n"
                 "Sz\xC3\xB3 (p):    \"b\", m = 1\n"}),
    teszt::CaseName());

// Fifty letters of two bytes each: cut after 47 of them as after 47 bytes,
// never inside a letter.
TEST(AccentedHeadTest, LongTextCutBetweenLetters)
{
    std::string text;
    for (int k = 0; k < 50; ++k) {
        text += "\xC3\xA9";
    }
    std::string shown;
    for (int k = 0; k < 48; ++k) {
        shown += "\xC3\xA9";
    }
    EXPECT_EQ(Head(text, "\xC3\xA9", Iras::EkezetesKonzol),
              "Sz\xC3\xB6veg (s): \"" + shown + "\"..., n = 100\n" +
                  "Sz\xC3\xB3 (p):    \"\xC3\xA9\", m = 2\n");
}

// The companion itself, run as a terminal runs it: LC_ALL names the locale.
TEST(AccentedCompanionTest, LocaleChoosesTheAccents)
{
#ifdef _WIN32
    GTEST_SKIP() << "a Windows console decides there, not a locale";
#else
    const char* const most = std::setlocale(LC_CTYPE, nullptr);
    const std::string eredeti = most == nullptr ? "C" : most;
    const bool van = std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr;
    static_cast<void>(std::setlocale(LC_CTYPE, eredeti.c_str()));
    if (!van) {
        GTEST_SKIP() << "this machine has no C.UTF-8 locale";
    }
    teszt::TempDir dir;
    teszt::WriteFile(dir.path() / "t2.txt", "t\xC3\xBCk\xC3\xB6r\nk\xC3\xB6r\n");
    teszt::RunOptions options;
    options.args = "-t";
    options.locale = "C.UTF-8";
    const auto accented = teszt::RunProgram(teszt::CompanionPath(), dir.path(), options);
    options.locale = "C";
    const auto plain = teszt::RunProgram(teszt::CompanionPath(), dir.path(), options);
    const std::string tail = "benne van\n"
                             "Kipr\xC3\xB3\x62\xC3\xA1lt kezd\xC5\x91poz\xC3\xAD"
                             "ci\xC3\xB3k: 4, \xC3\xB6sszehasonl\xC3\xADt\xC3\xA1sok: 7, "
                             "legfeljebb (n - m + 1) * m = 16\n";
    EXPECT_EQ(accented.out.substr(0, accented.out.find('\n', accented.out.find('\n') + 1) + 1),
              "Sz\xC3\xB6veg (s): \"t\xC3\xBCk\xC3\xB6r\", n = 7\n"
              "Sz\xC3\xB3 (p):    \"k\xC3\xB6r\", m = 4\n");
    EXPECT_NE(accented.out.find(tail), std::string::npos) << accented.out;
    EXPECT_EQ(plain.out.substr(0, plain.out.find('\n', plain.out.find('\n') + 1) + 1),
              "Szoveg (s): \"t\\xC3\\xBCk\\xC3\\xB6r\", n = 7\n"
              "Szo (p):    \"k\\xC3\\xB6r\", m = 4\n");
    EXPECT_EQ(accented.status, 0);
    EXPECT_EQ(plain.status, 0);
#endif
}

} // namespace
