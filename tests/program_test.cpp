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

    teszt::RunOptions options;
    options.args = c.args;
    const teszt::RunResult got = RunProgram(program, work, options);

    EXPECT_EQ(got.out, c.out);
    EXPECT_EQ(got.err, c.err);
    EXPECT_EQ(got.status, c.status);
}

const std::string kNotFound = "Az alma nem esik messze a fajatol.\nkorte\n";

INSTANTIATE_TEST_SUITE_P(
    Runs, ProgramTest,
    testing::Values(
        RunCase{"Found", Setup::File, kFound, "", Line("benne van"), "", 0},
        RunCase{"NotFound", Setup::File, kNotFound, "", Line("Nincs benne"), "", 0},
        RunCase{"ArgumentsIgnored", Setup::File, kNotFound, "masik.txt --help /?",
                Line("Nincs benne"), "", 0},
        // Missing lines arrive empty, and the empty word is in every text.
        RunCase{"OneLine", Setup::File, "csak szoveg\n", "", Line("benne van"), "", 0},
        RunCase{"EmptyFile", Setup::File, "", "", Line("benne van"), "", 0},
        RunCase{"WindowsLineEnds", Setup::File, "alma korte\r\nkorte\r\n", "", Line("benne van"),
                "", 0},
        // Every byte is data on every platform, Ctrl-Z (0x1A) included.
        // (Were the file cut at Ctrl-Z, the word would be empty and found.)
        RunCase{"CtrlZInText", Setup::File, "al\x1Ama\nkorte\n", "", Line("Nincs benne"), "", 0},
        RunCase{"CtrlZInWord", Setup::File, "alma\nma\x1A\n", "", Line("Nincs benne"), "", 0},
        RunCase{"MissingFile", Setup::NoFile, "", "", "", Line("Hibas fajlnev"), 1},
        RunCase{"DirectoryNamedT2", Setup::Directory, "", "", "", Line("Hibas fajlnev"), 1},
        RunCase{"OnlyInParentFolder", Setup::ParentOnly, kFound, "", "", Line("Hibas fajlnev"), 1},
        RunCase{"OnlyBesideProgram", Setup::BesideProgram, kFound, "", "", Line("Hibas fajlnev"),
                1}),
    teszt::CaseName());

// What not every machine can set up: a file that opens and then cannot be
// read, and standard output that cannot take the verdict. The suite's name
// marks these, so the test run can show why one was skipped.
class ProgramMachineTest : public testing::Test {
protected:
    TempDir dir_;
};

TEST_F(ProgramMachineTest, ReadErrorAfterOpen)
{
    if (const auto why = teszt::WhyNoFailingFile(dir_.path() / "t2.txt")) {
        GTEST_SKIP() << *why;
    }
    const auto got = RunProgram(teszt::ProgramPath(), dir_.path());
    EXPECT_EQ(got.out, "");
    EXPECT_EQ(got.err, Line("Hibas fajlnev"));
    EXPECT_EQ(got.status, 1);
}

struct UnwritableCase {
    const char* name;
    Stdout mode;
};

class ProgramUnwritableMachineTest : public testing::TestWithParam<UnwritableCase> {
protected:
    TempDir dir_;
};

TEST_P(ProgramUnwritableMachineTest, NoVerdictIsSuccess)
{
    const auto why =
        GetParam().mode == Stdout::Full ? teszt::WhyNoFullDevice() : teszt::WhyNoClosedStdout();
    if (why) {
        GTEST_SKIP() << *why;
    }
    teszt::WriteFile(dir_.path() / "t2.txt", kFound);
    teszt::RunOptions options;
    options.mode = GetParam().mode;
    const auto got = RunProgram(teszt::ProgramPath(), dir_.path(), options);
    EXPECT_EQ(got.err, Line("Irasi hiba"));
    EXPECT_EQ(got.status, 1);
}

INSTANTIATE_TEST_SUITE_P(Stdout, ProgramUnwritableMachineTest,
                         testing::Values(UnwritableCase{"Full", Stdout::Full},
                                         UnwritableCase{"Closed", Stdout::Closed}),
                         teszt::CaseName());

} // namespace
