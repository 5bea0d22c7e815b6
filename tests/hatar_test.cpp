// Lines at the longest that the program reads, and far beyond it: 2 GiB, the
// limit of the search's int lengths, or less where this build's string holds
// less (1 GiB on a 32-bit libstdc++). The files are sparse (mostly a hole of
// NUL bytes), so they cost little disk, but the program still reads and
// searches every byte up to the limit. CTest label: nagy.
#include "segito.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

using teszt::Line;
using teszt::TempDir;

// The tests are built with the program's library, in its language mode by
// default, so their string holds what the program's does.
const std::uintmax_t kLongest = std::min<std::uintmax_t>(INT_MAX, std::string().max_size());
constexpr std::uintmax_t kGiB = std::uintmax_t{1} << 30;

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
    // Writes the case's t2.txt, runs the program on it, with its address
    // space limited to limitKiB unless that is 0, and compares the run with
    // the case; skips where the machine cannot set such a limit.
    void RunCase(std::uintmax_t limitKiB = 0)
    {
        if (limitKiB != 0) {
            if (const auto why = teszt::WhyNoAddressSpaceLimit(limitKiB)) {
                GTEST_SKIP() << *why;
            }
        }
        const BigCase& c = GetParam();
        WriteSparse(dir_.path() / "t2.txt", c);
        teszt::RunOptions options;
        options.addressSpaceKiB = limitKiB;
        const auto got = teszt::RunProgram(teszt::ProgramPath(), dir_.path(), options);
        EXPECT_EQ(got.out, c.out);
        EXPECT_EQ(got.err, c.err);
        EXPECT_EQ(got.status, c.status);
    }

    TempDir dir_;
};

TEST_P(LineLimitTest, Run)
{
    RunCase();
}

INSTANTIATE_TEST_SUITE_P(
    Limits, LineLimitTest,
    testing::Values(
        // n = INT_MAX and m = 0: where n - m + 1 would overflow.
        BigCase{"LongestTextEmptyWord", "", kLongest, "\n", Line("benne van"), "", 0},
        BigCase{"LongestTextWordAtEnd", "", kLongest - 1, "x\nx\n", Line("benne van"), "", 0},
        BigCase{"LongestTextWordAbsent", "", kLongest - 1, "x\ny\n", Line("Nincs benne"), "", 0},
        // Saved on Windows: the carriage return before the line feed is not
        // part of the line, so it does not count against the limit either.
        BigCase{"LongestTextCrLf", "", kLongest, "\r\n\r\n", Line("benne van"), "", 0},
        // The word's line may be as long as the text's.
        BigCase{"LongestWord", "a\n", kLongest, "\n", Line("Nincs benne"), "", 0},
        BigCase{"TextTooLong", "", kLongest + 1, "\n\n", "", Line("Tul hosszu sor"), 1},
        BigCase{"WordTooLong", "a\n", kLongest + 1, "\n", "", Line("Tul hosszu sor"), 1}),
    teszt::CaseName());

// Lines far longer than the limit are refused as soon as the limit is
// passed: with the program's address space limited to 3 GB, taking in the
// whole line would run out of memory first.
class OverLimitMachineTest : public LineLimitTest {};

TEST_P(OverLimitMachineTest, RefusedWithinAddressSpaceLimit)
{
    RunCase(3'000'000);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, OverLimitMachineTest,
    testing::Values(BigCase{"TextOf20GiB", "", 20 * kGiB, "\nx\n", "", Line("Tul hosszu sor"), 1},
                    BigCase{"WordOf20GiB", "a\n", 20 * kGiB, "\n", "", Line("Tul hosszu sor"), 1},
                    // The longest line still fits, in the same limit.
                    BigCase{"LongestTextEmptyWord", "", kLongest, "\n", Line("benne van"), "", 0}),
    teszt::CaseName());

// A line within the limit that this machine cannot hold is too long for it:
// "Tul hosszu sor", as for a line past the limit, and no verdict.
class OutOfMemoryMachineTest : public LineLimitTest {};

TEST_P(OutOfMemoryMachineTest, LineThatDoesNotFitInMemory)
{
    RunCase(std::uintmax_t{100} * 1024);
}

constexpr std::uintmax_t kMiB = std::uintmax_t{1} << 20;

INSTANTIATE_TEST_SUITE_P(
    Memory, OutOfMemoryMachineTest,
    testing::Values(BigCase{"TextOf300MiB", "", 300 * kMiB, "\nx\n", "", Line("Tul hosszu sor"), 1},
                    BigCase{"WordOf300MiB", "a\n", 300 * kMiB, "\n", "", Line("Tul hosszu sor"), 1},
                    // A line that fits in the same limit is read and searched.
                    BigCase{"TextOf30MiB", "", 30 * kMiB, "\n\n", Line("benne van"), "", 0}),
    teszt::CaseName());

#ifndef _WIN32
// Writes up to total bytes of 'a' into the named pipe for as long as its
// reader takes them, and returns how many it took.
std::uintmax_t Feed(const teszt::fs::path& fifo, std::uintmax_t total)
{
    const int fd = ::open(fifo.c_str(), O_WRONLY);
    if (fd < 0) {
        return 0;
    }
    const std::vector<char> chunk(std::size_t{1} << 20, 'a');
    std::uintmax_t taken = 0;
    bool more = true;
    while (more && taken < total) {
        // What is left may not fit in a 32-bit size_t; less than a chunk does.
        const std::uintmax_t left = total - taken;
        const std::size_t size =
            left < chunk.size() ? static_cast<std::size_t>(left) : chunk.size();
        const auto n = ::write(fd, chunk.data(), size);
        more = n > 0;
        taken += more ? static_cast<std::uintmax_t>(n) : 0;
    }
    ::close(fd);
    return taken;
}
#endif

// The program stops reading an over-long line at the limit: fed through a
// named pipe, it takes little more than the limit of a line three times as
// long, and the rest is never read.
class ReadingStopsMachineTest : public testing::Test {
protected:
    TempDir dir_;
};

TEST_F(ReadingStopsMachineTest, AtTheLimit)
{
    const auto fifo = dir_.path() / "t2.txt";
    if (const auto why = teszt::WhyNoNamedPipe(fifo)) {
        GTEST_SKIP() << *why;
    }
#ifndef _WIN32
    // A write to a pipe whose reader has gone fails, instead of ending the test.
    const auto oldHandler = std::signal(SIGPIPE, SIG_IGN);
    std::uintmax_t taken = 0;
    std::thread writer([&] { taken = Feed(fifo, 3 * kLongest); });
    const auto got = teszt::RunProgram(teszt::ProgramPath(), dir_.path());
    // Should the program never have opened the pipe, this lets the writer go.
    const int unblock = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    if (unblock >= 0) {
        ::close(unblock);
    }
    writer.join();
    static_cast<void>(std::signal(SIGPIPE, oldHandler));

    EXPECT_EQ(got.out, "");
    EXPECT_EQ(got.err, Line("Tul hosszu sor"));
    EXPECT_EQ(got.status, 1);
    // The pipe and the stream each hold a little more than was taken in.
    EXPECT_LT(taken, kLongest + (std::uintmax_t{64} << 20));
#endif
}

} // namespace
