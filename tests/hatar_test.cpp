// Lines at the 2 GiB limit of the search's int lengths. The files are sparse
// (mostly a hole of NUL bytes), so they cost little disk, but the program
// still reads and searches every byte. CTest label: nagy.
#include "segito.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <fstream>
#include <string>

namespace {

using teszt::Line;
using teszt::TempDir;

constexpr std::uintmax_t kLongest = INT_MAX;

struct BigCase {
    const char* name;
    std::string head;     // bytes before the hole
    std::uintmax_t zeros; // NUL bytes in the hole
    std::string tail;     // bytes after it
    std::string out;
    std::string err;
    int status;
};

void WriteSparse(const teszt::fs::path& file, const BigCase& c)
{
    teszt::WriteFile(file, c.head);
    teszt::fs::resize_file(file, c.head.size() + c.zeros);
    std::ofstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(0, std::ios::end);
    out.write(c.tail.data(), static_cast<std::streamsize>(c.tail.size()));
    ASSERT_TRUE(out.flush()) << "cannot write " << file.string();
}

class LineLimitTest : public testing::TestWithParam<BigCase> {
protected:
    TempDir dir_;
};

TEST_P(LineLimitTest, Run)
{
    const BigCase& c = GetParam();
    WriteSparse(dir_.path() / "t2.txt", c);
    const auto got = teszt::RunProgram(teszt::ProgramPath(), dir_.path());
    EXPECT_EQ(got.out, c.out);
    EXPECT_EQ(got.err, c.err);
    EXPECT_EQ(got.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, LineLimitTest,
    testing::Values(
        // n = INT_MAX and m = 0: where n - m + 1 would overflow.
        BigCase{"LongestTextEmptyWord", "", kLongest, "\n", Line("benne van"), "", 0},
        BigCase{"LongestTextWordAtEnd", "", kLongest - 1, "x\nx\n", Line("benne van"), "", 0},
        BigCase{"LongestTextWordAbsent", "", kLongest - 1, "x\ny\n", Line("Nincs benne"), "", 0},
        // The word's line may be as long as the text's.
        BigCase{"LongestWord", "a\n", kLongest, "\n", Line("Nincs benne"), "", 0},
        BigCase{"TextTooLong", "", kLongest + 1, "\n\n", "", Line("Tul hosszu sor"), 1},
        BigCase{"WordTooLong", "a\n", kLongest + 1, "\n", "", Line("Tul hosszu sor"), 1}),
    teszt::CaseName());

} // namespace
