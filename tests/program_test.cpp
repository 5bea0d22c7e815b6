// The built program, run as a user runs it: in a working directory holding
// (or lacking) t2.txt, with its whole output and exit status compared.
#include "segito.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using teszt::Line;
using teszt::RunProgram;
using teszt::Stdout;
using teszt::TempDir;
using teszt::fs::path;

const std::string kFound = "Az alma nem esik messze a fajatol.\nmessze\n";

enum class Setup {
    File,         // t2.txt in the working directory
    NoFile,       // nothing there
    Directory,    // a folder named t2.txt
    ParentOnly,   // t2.txt only in the parent of the working directory
    BesideProgram // t2.txt beside a copy of the program, elsewhere
};

struct RunCase {
    const char* name;
    Setup setup;
    std::string bytes; // t2.txt, where the setup writes one
    std::string args;
    Stdout mode;
    std::string out;
    std::string err;
    int status;
};

class ProgramTest : public testing::TestWithParam<RunCase> {
protected:
    TempDir dir_;
};

TEST_P(ProgramTest, Run)
{
    const RunCase& c = GetParam();
    path work = dir_.path();
    path program = teszt::ProgramPath();
    switch (c.setup) {
    case Setup::File:
        teszt::WriteFile(work / "t2.txt", c.bytes);
        break;
    case Setup::NoFile:
        break;
    case Setup::Directory:
        teszt::fs::create_directory(work / "t2.txt");
        break;
    case Setup::ParentOnly:
        teszt::WriteFile(work / "t2.txt", c.bytes);
        work /= "alkonyvtar";
        teszt::fs::create_directory(work);
        break;
    case Setup::BesideProgram: {
        const path bin = work / "bin";
        teszt::fs::create_directory(bin);
        program = bin / program.filename();
        teszt::fs::copy_file(teszt::ProgramPath(), program);
        teszt::WriteFile(bin / "t2.txt", c.bytes);
        break;
    }
    }

    const teszt::RunResult got = RunProgram(program, work, c.args, c.mode);

    EXPECT_EQ(got.out, c.out);
    EXPECT_EQ(got.err, c.err);
    EXPECT_EQ(got.status, c.status);
}

const std::string kNotFound = "Az alma nem esik messze a fajatol.\nkorte\n";

INSTANTIATE_TEST_SUITE_P(
    Runs, ProgramTest,
    testing::Values(
        RunCase{"Found", Setup::File, kFound, "", Stdout::Captured, Line("benne van"), "", 0},
        RunCase{"NotFound", Setup::File, kNotFound, "", Stdout::Captured, Line("Nincs benne"), "",
                0},
        RunCase{"ArgumentsIgnored", Setup::File, kNotFound, "masik.txt --help /?", Stdout::Captured,
                Line("Nincs benne"), "", 0},
        // Missing lines arrive empty, and the empty word is in every text.
        RunCase{"OneLine", Setup::File, "csak szoveg\n", "", Stdout::Captured, Line("benne van"),
                "", 0},
        RunCase{"EmptyFile", Setup::File, "", "", Stdout::Captured, Line("benne van"), "", 0},
        RunCase{"WindowsLineEnds", Setup::File, "alma korte\r\nkorte\r\n", "", Stdout::Captured,
                Line("benne van"), "", 0},
        // Every byte is data on every platform, Ctrl-Z (0x1A) included.
        // (Were the file cut at Ctrl-Z, the word would be empty and found.)
        RunCase{"CtrlZInText", Setup::File, "al\x1Ama\nkorte\n", "", Stdout::Captured,
                Line("Nincs benne"), "", 0},
        RunCase{"CtrlZInWord", Setup::File, "alma\nma\x1A\n", "", Stdout::Captured,
                Line("Nincs benne"), "", 0},
        RunCase{"MissingFile", Setup::NoFile, "", "", Stdout::Captured, "", Line("Hibas fajlnev"),
                1},
        RunCase{"DirectoryNamedT2", Setup::Directory, "", "", Stdout::Captured, "",
                Line("Hibas fajlnev"), 1},
        RunCase{"OnlyInParentFolder", Setup::ParentOnly, kFound, "", Stdout::Captured, "",
                Line("Hibas fajlnev"), 1},
        RunCase{"OnlyBesideProgram", Setup::BesideProgram, kFound, "", Stdout::Captured, "",
                Line("Hibas fajlnev"), 1}),
    teszt::CaseName());

// What only Linux can set up: a file that opens and then cannot be read, and
// standard output that cannot take the verdict.
class ProgramLinuxTest : public testing::Test {
protected:
    void SetUp() override
    {
#ifdef _WIN32
        GTEST_SKIP() << "needs /proc/self/mem, /dev/full and a shell that closes streams";
#endif
    }
    TempDir dir_;
};

TEST_F(ProgramLinuxTest, ReadErrorAfterOpen)
{
    teszt::fs::create_symlink("/proc/self/mem", dir_.path() / "t2.txt");
    const auto got = RunProgram(teszt::ProgramPath(), dir_.path());
    EXPECT_EQ(got.out, "");
    EXPECT_EQ(got.err, "Hibas fajlnev\n");
    EXPECT_EQ(got.status, 1);
}

TEST_F(ProgramLinuxTest, StandardOutputFull)
{
    teszt::WriteFile(dir_.path() / "t2.txt", kFound);
    const auto got = RunProgram(teszt::ProgramPath(), dir_.path(), "", Stdout::Full);
    EXPECT_EQ(got.err, "Irasi hiba\n");
    EXPECT_EQ(got.status, 1);
}

TEST_F(ProgramLinuxTest, StandardOutputClosed)
{
    teszt::WriteFile(dir_.path() / "t2.txt", kFound);
    const auto got = RunProgram(teszt::ProgramPath(), dir_.path(), "", Stdout::Closed);
    EXPECT_EQ(got.err, "Irasi hiba\n");
    EXPECT_EQ(got.status, 1);
}

} // namespace
