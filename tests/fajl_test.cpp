// The file reader on small files written byte for byte into a temporary
// folder.
#include "segedfvk.h"
#include "segito.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

using namespace std::string_literals;
using teszt::TempDir;
using teszt::WriteFile;

// What the strings held before the call, so a test can tell "emptied" from
// "left as it was".
const std::string kOldText = "regi szoveg";
const std::string kOldWord = "regi szo";
const std::string kBom = "\xEF\xBB\xBF"; // UTF-8 byte-order mark

// Catches what the reader writes on the standard streams.
class StreamCapture {
public:
    StreamCapture() : oldOut_(cout.rdbuf(out_.rdbuf())), oldErr_(cerr.rdbuf(err_.rdbuf())) {}
    ~StreamCapture()
    {
        cout.rdbuf(oldOut_);
        cerr.rdbuf(oldErr_);
    }
    StreamCapture(const StreamCapture&) = delete;
    StreamCapture& operator=(const StreamCapture&) = delete;

    std::string out() const { return out_.str(); }
    std::string err() const { return err_.str(); }

private:
    std::ostringstream out_;
    std::ostringstream err_;
    std::streambuf* oldOut_;
    std::streambuf* oldErr_;
};

struct Outcome {
    bool ok = false;
    std::string text = kOldText;
    std::string word = kOldWord;
    std::string out;
    std::string err;
};

Outcome Read(const teszt::fs::path& file)
{
    Outcome result;
    StreamCapture capture;
    result.ok = AdatokFajlbol(file.string(), result.text, result.word);
    result.out = capture.out();
    result.err = capture.err();
    return result;
}

struct ReadCase {
    const char* name;
    std::string bytes;
    std::string text;
    std::string word;
};

class AdatokFajlbolTest : public testing::TestWithParam<ReadCase> {
protected:
    TempDir dir_;
};

TEST_P(AdatokFajlbolTest, ReadsFirstTwoLines)
{
    const auto file = dir_.path() / "t2.txt";
    WriteFile(file, GetParam().bytes);

    const Outcome got = Read(file);

    EXPECT_TRUE(got.ok);
    EXPECT_EQ(got.text, GetParam().text);
    EXPECT_EQ(got.word, GetParam().word);
    EXPECT_EQ(got.out, "");
    EXPECT_EQ(got.err, "");
}

INSTANTIATE_TEST_SUITE_P(
    Files, AdatokFajlbolTest,
    testing::Values(
        ReadCase{"TwoLines", "Az alma piros.\nalma\n", "Az alma piros.", "alma"},
        ReadCase{"LastLineWithoutLineFeed", "Az alma piros.\nalma", "Az alma piros.", "alma"},
        // No line at all: the text is emptied, the word is not read.
        ReadCase{"EmptyFile", "", "", kOldWord},
        ReadCase{"OneLineWithLineFeed", "alma\n", "alma", ""},
        ReadCase{"OneLineWithoutLineFeed", "alma", "alma", kOldWord},
        ReadCase{"TwoEmptyLines", "\n\n", "", ""},
        ReadCase{"ThirdLineNotRead", "egy\nketto\nharom\nnegy\n", "egy", "ketto"},
        ReadCase{"BlanksKept", "  alma\t korte  \n \tkorte \n", "  alma\t korte  ", " \tkorte "},
        ReadCase{"CarriageReturnLineFeed", "alma korte\r\nkorte\r\n", "alma korte", "korte"},
        ReadCase{"OnlyOneCarriageReturnDropped", "alma\r\r\nkorte\r\r\n", "alma\r", "korte\r"},
        // A long line is read in pieces of 64 KiB: its carriage return last
        // in a full piece, and alone at the start of the next.
        ReadCase{"CarriageReturnEndsFullPiece", std::string(65534, 'a') + "\r\nalma\r\n",
                 std::string(65534, 'a'), "alma"},
        ReadCase{"CarriageReturnStartsPiece", std::string(65535, 'a') + "\r\nalma\r\n",
                 std::string(65535, 'a'), "alma"},
        ReadCase{"LoneCarriageReturnIsData", "al\rma\nko\rrte\n", "al\rma", "ko\rrte"},
        // Without a line feed after it, a carriage return is not a line end.
        ReadCase{"CarriageReturnAtEndOfFileIsData", "alma\r\nkorte\r", "alma", "korte\r"},
        ReadCase{"ByteOrderMarkIsText", kBom + "alma\nalma\n", kBom + "alma", "alma"},
        // Windows text mode would end the file here; the reader does not.
        ReadCase{"CtrlZIsData", "al\x1Ama\nko\x1A\n\x1A", "al\x1Ama", "ko\x1A"},
        ReadCase{"NulBytesAreData", "a\0b\n\0\n"s, "a\0b"s, "\0"s}),
    teszt::CaseName());

// A refused file: false, the message, and nothing half read handed back.
void ExpectRefused(const teszt::fs::path& file)
{
    const Outcome got = Read(file);
    EXPECT_FALSE(got.ok);
    EXPECT_EQ(got.err, "Hibas fajlnev\n");
    EXPECT_EQ(got.out, "");
    EXPECT_EQ(got.text, kOldText);
    EXPECT_EQ(got.word, kOldWord);
}

class AdatokFajlbolFailureTest : public testing::Test {
protected:
    TempDir dir_;
};

TEST_F(AdatokFajlbolFailureTest, MissingFile)
{
    ExpectRefused(dir_.path() / "t2.txt");
}

TEST_F(AdatokFajlbolFailureTest, Directory)
{
    teszt::fs::create_directory(dir_.path() / "t2.txt");
    ExpectRefused(dir_.path() / "t2.txt");
}

// Needs what not every machine has: the suite's name marks it, so the test
// run can show why it was skipped.
class AdatokFajlbolMachineTest : public AdatokFajlbolFailureTest {};

TEST_F(AdatokFajlbolMachineTest, ReadErrorAfterOpen)
{
    const auto file = dir_.path() / "t2.txt";
    if (const auto why = teszt::WhyNoFailingFile(file)) {
        GTEST_SKIP() << *why;
    }
    ExpectRefused(file);
}

// A named pipe says nothing of its size, as a folder does where a library
// opens one as a file: what it delivers is read, and one that delivers
// nothing at all cannot be told from a folder, so it is refused.
struct PipeCase {
    const char* name;
    std::string bytes;
    bool ok;
    std::string text;
    std::string word;
};

class AdatokFajlbolPipeMachineTest : public testing::TestWithParam<PipeCase> {
protected:
    TempDir dir_;
};

TEST_P(AdatokFajlbolPipeMachineTest, ReadsWhatItDelivers)
{
    const auto fifo = dir_.path() / "t2.txt";
    if (const auto why = teszt::WhyNoNamedPipe(fifo)) {
        GTEST_SKIP() << *why;
    }
    // Opening either end waits for the other, so the writer has a thread.
    std::thread writer([&] { std::ofstream(fifo, std::ios::binary) << GetParam().bytes; });
    const Outcome got = Read(fifo);
    writer.join();

    EXPECT_EQ(got.ok, GetParam().ok);
    EXPECT_EQ(got.text, GetParam().text);
    EXPECT_EQ(got.word, GetParam().word);
    EXPECT_EQ(got.err, GetParam().ok ? "" : "Hibas fajlnev\n");
}

INSTANTIATE_TEST_SUITE_P(
    Pipes, AdatokFajlbolPipeMachineTest,
    testing::Values(PipeCase{"TwoLines", "alma korte\nkorte\n", true, "alma korte", "korte"},
                    PipeCase{"LastLineWithoutLineFeed", "alma\nalma", true, "alma", "alma"},
                    PipeCase{"Nothing", "", false, kOldText, kOldWord}),
    teszt::CaseName());

} // namespace
