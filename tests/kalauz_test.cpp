// What the companion tells a learner beyond the trace: the verdict with its
// page too, the hint on a blank line where the word is awaited, and a help
// that says only what holds (the encodings as the guides give them, the
// build it traces).
#include "segito.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using teszt::Line;
using teszt::RunProgram;
using teszt::TempDir;

bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

struct PageCase {
    const char* name;
    const char* bytes;
    const char* verdict;
};

class CompanionPageVerdictTest : public testing::TestWithParam<PageCase> {
protected:
    TempDir dir_;
};

// The console answers as szokereso does, the page besides.
TEST_P(CompanionPageVerdictTest, PrintsTheVerdictThenWhereThePageIs)
{
    teszt::WriteFile(dir_.path() / "t2.txt", GetParam().bytes);
    teszt::RunOptions options;
    options.args = "--html";
    const auto got = RunProgram(teszt::CompanionPath(), dir_.path(), options);
    const std::string verdict = Line(GetParam().verdict);
    EXPECT_EQ(got.out.substr(0, verdict.size()), verdict) << got.out;
    EXPECT_TRUE(Has(got.out, "Kesz a lepesek.html, nyisd meg egy bongeszoben")) << got.out;
    EXPECT_EQ(got.status, 0);
    EXPECT_TRUE(teszt::fs::exists(dir_.path() / "lepesek.html"));
}

INSTANTIATE_TEST_SUITE_P(Page, CompanionPageVerdictTest,
                         testing::Values(PageCase{"Found", "aaab\naab\n", "benne van"},
                                         PageCase{"NotFound", "aaab\nabb\n", "Nincs benne"}),
                         teszt::CaseName());

// The note on bytes that are not UTF-8: which byte it names, and none for
// well-formed UTF-8.
struct NoteCase {
    const char* name;
    std::string bytes;
    const char* named; // the byte the note names; empty: no note at all
};

class CompanionAnsiNoteTest : public testing::TestWithParam<NoteCase> {
protected:
    TempDir dir_;
};

TEST_P(CompanionAnsiNoteTest, NamesTheFirstByteThatIsNotUtf8)
{
    teszt::WriteFile(dir_.path() / "t2.txt", GetParam().bytes);
    const auto got = RunProgram(teszt::CompanionPath(), dir_.path());
    const std::string named = GetParam().named;
    EXPECT_EQ(Has(got.out, "valoszinuleg ANSI kodolasu"), !named.empty()) << got.out;
    if (!named.empty()) {
        EXPECT_TRUE(Has(got.out, "\\x" + named + " = egy bajt, amelynek erteke hexadecimalisan " +
                                     named + "."))
            << got.out;
    }
    EXPECT_EQ(got.status, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Notes, CompanionAnsiNoteTest,
    testing::Values(NoteCase{"Utf8Letters", "t\xC3\xBCk\xC3\xB6r \xE2\x82\xAC\nk\xC3\xB6r\n", ""},
                    NoteCase{"AnsiText", "t\xFCk\xF6r\nk\xF6r\n", "FC"},
                    // The text is ASCII; the word alone is ANSI.
                    NoteCase{"AnsiWordOnly", "tukor\nt\xFCk\xF6r\n", "FC"},
                    // A letter's first byte with nothing after it.
                    NoteCase{"CutAtTheEnd", "alma\xE9\nalma\n", "E9"},
                    NoteCase{"Overlong", "a\xC0\x80\na\n", "C0"},
                    NoteCase{"Surrogate", "a\xED\xA0\x80\na\n", "ED"}),
    teszt::CaseName());

TEST(CompanionKeyboardTest, BlankLineHintSaysWhatToType)
{
    TempDir dir;
    teszt::RunOptions options;
    options.args = "-b";
    options.input = "alma korte\n\nkorte\n";
    const auto got = RunProgram(teszt::CompanionPath(), dir.path(), options);
    EXPECT_TRUE(Has(got.out, Line("(Ures sor. Ird be a keresett szot, szokoz nelkul.)")))
        << got.out;
    EXPECT_EQ(got.status, 0);
}

TEST(CompanionHelpTest, SaysWhatHoldsForEveryBuild)
{
    TempDir dir;
    teszt::RunOptions options;
    options.args = "--help";
    const auto got = RunProgram(teszt::CompanionPath(), dir.path(), options);
    const std::string& help = got.out;
    // The zip's build traces the program as shipped; an edit needs a rebuild.
    EXPECT_TRUE(Has(help, "ahogy a forditaskor az src/main.cpp-ben allt")) << help;
    EXPECT_TRUE(Has(help, "A zipben kapott lepesenkent.exe a program eredeti kodjat mutatja."))
        << help;
    EXPECT_TRUE(Has(help, "CMake-kel ujraforditod")) << help;
    // The encodings as the README and the guide give them.
    EXPECT_TRUE(Has(help, "UTF-8 (BOM-mal vagy anelkul) vagy ANSI")) << help;
    EXPECT_TRUE(Has(help, "UTF-16 (Unicode)")) << help;
    EXPECT_TRUE(Has(help, "az osszehasonlitasok legnagyobb lehetseges szama")) << help;
    EXPECT_FALSE(Has(help, "legtobb lehetseges:")) << help;
    EXPECT_EQ(got.status, 0);
}

} // namespace
