// The page's own search (lepesenkent/elo.cpp, what the page's WebAssembly
// runs): for the bytes a page is given, the same data lepesenkent --html
// writes into its page for a t2.txt of those bytes.
#include "oldal/beagyazott.h"
#include "segito.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

extern "C" const char* lepesenkent_kovet(const char* szoveg, std::size_t szoveg_hossza,
                                         const char* szo, std::size_t szo_hossza);

namespace {

using teszt::RunProgram;
using teszt::TempDir;

struct LiveCase {
    const char* name;
    std::string text;
    std::string word;
};

// The data the native companion writes into its page for this t2.txt.
std::string PageData(const TempDir& dir, const std::string& text, const std::string& word)
{
    teszt::WriteFile(dir.path() / "t2.txt", text + "\n" + word + "\n");
    teszt::RunOptions options;
    options.args = "--html";
    const auto got = RunProgram(teszt::CompanionPath(), dir.path(), options);
    EXPECT_EQ(got.status, 0) << got.err;
    const std::string page = teszt::ReadFile(dir.path() / "lepesek.html");
    const std::string open = R"(<script type="application/json" id="adatok">)";
    const std::size_t from = page.find(open);
    if (from == std::string::npos) {
        return "(no data in the page)";
    }
    const std::size_t begin = from + open.size();
    return page.substr(begin, page.find("</script>", begin) - begin);
}

class LivePageTest : public testing::TestWithParam<LiveCase> {
protected:
    TempDir dir_;
};

TEST_P(LivePageTest, GivesThePagesDataForTheSameBytes)
{
    const LiveCase& c = GetParam();
    const std::string live =
        lepesenkent_kovet(c.text.data(), c.text.size(), c.word.data(), c.word.size());
    EXPECT_EQ(live, PageData(dir_, c.text, c.word));
}

// Each row a way the data can differ: where the word is, none or all of the
// positions kept, a long text kept in pieces, bytes of several kinds.
INSTANTIATE_TEST_SUITE_P(
    Live, LivePageTest,
    testing::Values(LiveCase{"FoundInTheMiddle", "Az alma nem esik messze a fajatol.", "messze"},
                    LiveCase{"NotFound", "aaab", "aac"},
                    LiveCase{"WordLongerThanText", "ab", "abc"},
                    LiveCase{"WordWithBlanks", "egy ketto harom", "o h"},
                    LiveCase{"Accented", "erd\xC5\x91sz\xC3\xA9l t\xC5\xB1z", "t\xC5\xB1z"},
                    LiveCase{"PastThePositionsKept", std::string(60, 'a') + "b", "ab"},
                    LiveCase{"LongTextInPieces",
                             std::string(5000, 'x') + "tu" + std::string(100, 'x'), "tu"},
                    LiveCase{"LongWord", std::string(300, 'a'), std::string(250, 'a') + "b"}),
    teszt::CaseName());

// The page carries the module it was built with, once, where the template
// says, and nothing of the template's place marks.
TEST(LivePage, CarriesItsModule)
{
    const TempDir dir;
    PageData(dir, "aaab", "aab");
    const std::string page = teszt::ReadFile(dir.path() / "lepesek.html");
    const std::string module = Osszefuz(OLDAL_MODUL);
    const std::string element = R"(<script type="text/plain" id="modul">)" + module + "</script>";
    EXPECT_NE(page.find(element), std::string::npos);
    EXPECT_EQ(page.find("@MODUL@"), std::string::npos);
    EXPECT_EQ(page.find("@ADATOK@"), std::string::npos);
}

} // namespace
