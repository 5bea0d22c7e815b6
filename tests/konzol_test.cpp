// The console reader with its standard streams redirected to strings.
#include "segedfvk.h"
#include "segito.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

const std::string kOldWord = "regi szo";
const std::string kPrompts = "Kerem a szoveget:\nKerem a keresett szot:\n";

struct ConsoleCase {
    const char* name;
    std::string input;
    std::string text;
    std::string word;
    std::string leftUnread;
};

class AdatokBillrolTest : public testing::TestWithParam<ConsoleCase> {
protected:
    void SetUp() override
    {
        oldIn_ = cin.rdbuf(in_.rdbuf());
        oldOut_ = cout.rdbuf(out_.rdbuf());
    }
    void TearDown() override
    {
        cin.rdbuf(oldIn_);
        cout.rdbuf(oldOut_);
        cin.clear();
    }

    std::istringstream in_;
    std::ostringstream out_;

private:
    std::streambuf* oldIn_ = nullptr;
    std::streambuf* oldOut_ = nullptr;
};

TEST_P(AdatokBillrolTest, PromptsAndReads)
{
    in_.str(GetParam().input);
    std::string text = "regi szoveg";
    std::string word = kOldWord;

    AdatokBillrol(text, word);

    EXPECT_EQ(out_.str(), kPrompts);
    EXPECT_EQ(text, GetParam().text);
    EXPECT_EQ(word, GetParam().word);
    cin.clear();
    const std::string rest(std::istreambuf_iterator<char>(cin), {});
    EXPECT_EQ(rest, GetParam().leftUnread);
}

INSTANTIATE_TEST_SUITE_P(
    Console, AdatokBillrolTest,
    testing::Values(
        ConsoleCase{"TextLineAndWord", "Az alma piros.\nalma\n", "Az alma piros.", "alma", "\n"},
        ConsoleCase{"OnlyFirstTokenIsTheWord", "szoveg\nket szo\n", "szoveg", "ket", " szo\n"},
        ConsoleCase{"BlanksAndEmptyLinesBeforeWordSkipped", "szoveg\n\n \t\r\n  szo\n", "szoveg",
                    "szo", "\n"},
        ConsoleCase{"TextKeepsItsBlanks", "  egy  ketto \nketto", "  egy  ketto ", "ketto", ""},
        ConsoleCase{"InputEndsBeforeText", "", "", kOldWord, ""},
        ConsoleCase{"InputEndsBeforeWord", "szoveg\n   \n", "szoveg", kOldWord, ""}),
    teszt::CaseName());

TEST(AdatokBillrolSetup, PromptIsFlushedBeforeInputIsRead)
{
    // The prompts reach the screen before the reads wait only because cin is
    // tied to cout.
    EXPECT_EQ(cin.tie(), &cout);
}

} // namespace
