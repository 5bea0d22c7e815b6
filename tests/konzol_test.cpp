// The console reader with its standard streams redirected to strings.
#include "segedfvk.h"
#include "segito.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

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

// A console as its user sees it: what the program writes reaches the screen
// only when the output stream is flushed, and the keyboard hands over one
// line at a time, only when the program waits for input. Each wait notes
// what was on the screen at that moment.
class Console {
public:
    explicit Console(std::vector<std::string> lines) : keyboard_(screen_, std::move(lines))
    {
        oldIn_ = cin.rdbuf(&keyboard_);
        oldOut_ = cout.rdbuf(&screen_);
    }
    ~Console()
    {
        cin.rdbuf(oldIn_);
        cout.rdbuf(oldOut_);
        cin.clear();
    }
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    // The screen as it was at each wait for input, in order.
    [[nodiscard]] const std::vector<std::string>& waits() const { return keyboard_.waits; }

private:
    struct Screen : std::streambuf {
        std::string pending;
        std::string shown;

    protected:
        int_type overflow(int_type c) override
        {
            if (!traits_type::eq_int_type(c, traits_type::eof())) {
                pending += traits_type::to_char_type(c);
            }
            return traits_type::not_eof(c);
        }
        std::streamsize xsputn(const char* s, std::streamsize n) override
        {
            pending.append(s, static_cast<std::size_t>(n));
            return n;
        }
        int sync() override
        {
            shown += pending;
            pending.clear();
            return 0;
        }
    };

    // Each line must hold at least its line feed.
    struct Keyboard : std::streambuf {
        Keyboard(const Screen& screen, std::vector<std::string> lines)
            : screen_(screen), lines_(std::move(lines))
        {
        }
        std::vector<std::string> waits;

    protected:
        int_type underflow() override
        {
            if (next_ == lines_.size()) {
                return traits_type::eof();
            }
            waits.push_back(screen_.shown);
            std::string& line = lines_[next_++];
            setg(line.data(), line.data(), line.data() + line.size());
            return traits_type::to_int_type(line.front());
        }

    private:
        const Screen& screen_;
        std::vector<std::string> lines_;
        std::size_t next_ = 0;
    };

    Screen screen_;
    Keyboard keyboard_;
    std::streambuf* oldIn_ = nullptr;
    std::streambuf* oldOut_ = nullptr;
};

TEST(AdatokBillrolConsoleTest, EachPromptIsOnScreenWhenItsInputIsAwaited)
{
    const Console console({"Az alma piros.\n", "alma\n"});
    std::string text;
    std::string word;

    AdatokBillrol(text, word);

    const std::string first = "Kerem a szoveget:\n";
    EXPECT_EQ(console.waits(),
              (std::vector<std::string>{first, first + "Kerem a keresett szot:\n"}));
    EXPECT_EQ(text, "Az alma piros.");
    EXPECT_EQ(word, "alma");
}

} // namespace
