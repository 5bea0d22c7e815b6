// The companion run as a learner runs it, and every case in examples/ run
// with both programs against the verdict its list promises.
#include "segito.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using teszt::Line;
using teszt::RunProgram;
using teszt::TempDir;
using teszt::fs::path;

// Lines as the program's text-mode output writes them on this platform.
std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += Line(line);
    }
    return text;
}

bool StartsWith(const std::string& text, const std::string& start)
{
    return text.compare(0, start.size(), start) == 0;
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

enum class Setup { File, NoFile, Directory };

struct CompanionCase {
    const char* name;
    Setup setup;
    std::string bytes; // t2.txt, where the setup writes one
    std::string args;
    std::string input;
    std::string outStart; // the output begins with this...
    std::string outEnd;   // ...and ends with this
    std::string err;
    int status;
};

class CompanionTest : public testing::TestWithParam<CompanionCase> {
protected:
    TempDir dir_;
};

TEST_P(CompanionTest, Run)
{
    const CompanionCase& c = GetParam();
    if (c.setup == Setup::File) {
        teszt::WriteFile(dir_.path() / "t2.txt", c.bytes);
    } else if (c.setup == Setup::Directory) {
        teszt::fs::create_directory(dir_.path() / "t2.txt");
    }
    teszt::RunOptions options;
    options.args = c.args;
    options.input = c.input;
    const auto got = RunProgram(teszt::CompanionPath(), dir_.path(), options);
    EXPECT_TRUE(StartsWith(got.out, c.outStart)) << got.out;
    EXPECT_TRUE(EndsWith(got.out, c.outEnd)) << got.out;
    if (c.status != 0) {
        EXPECT_EQ(got.out, "") << "no output at all after a failure";
    }
    EXPECT_EQ(got.err, c.err);
    EXPECT_EQ(got.status, c.status);
}

const std::string kCounts62 =
    "Kiprobalt poziciok: 2, osszehasonlitasok: 6, legfeljebb (n - m + 1) * m = 6";

INSTANTIATE_TEST_SUITE_P(
    Runs, CompanionTest,
    testing::Values(
        CompanionCase{"FromFile", Setup::File, "aaab\naab\n", "", "",
                      Lines({"Szoveg (s): \"aaab\", n = 4"}), Lines({"benne van", kCounts62}), "",
                      0},
        // The file's second line is the word, spaces and all.
        CompanionCase{"FileWordWithSpace", Setup::File, "alma korte\nkorte alma\n", "", "", "",
                      Lines({"Nincs benne", "Kiprobalt poziciok: 1, osszehasonlitasok: 1, "
                                            "legfeljebb (n - m + 1) * m = 10"}),
                      "", 0},
        // From the keyboard the word is one blank-free token: "korte" alone.
        CompanionCase{"KeyboardWordIsOneToken", Setup::NoFile, "", "--billentyuzet",
                      "alma korte\nkorte alma\n",
                      Lines({"Kerem a szoveget:", "Kerem a keresett szot:", "",
                             "Szoveg (s): \"alma korte\", n = 10", "Szo (p):    \"korte\", m = 5"}),
                      Lines({"benne van", "Kiprobalt poziciok: 6, osszehasonlitasok: 10, "
                                          "legfeljebb (n - m + 1) * m = 30"}),
                      "", 0},
        // The keyboard is asked even where a t2.txt lies.
        CompanionCase{"KeyboardShortOption", Setup::File, "x\ny\n", "-b", "aaab\naab\n",
                      Lines({"Kerem a szoveget:"}), Lines({"benne van", kCounts62}), "", 0},
        CompanionCase{"Help", Setup::NoFile, "", "--help", "",
                      Lines({"Hasznalat: lepesenkent [-b | --billentyuzet] [-h | --help]"}), "", "",
                      0},
        CompanionCase{"HelpShort", Setup::File, "aaab\naab\n", "-h", "",
                      Lines({"Hasznalat: lepesenkent [-b | --billentyuzet] [-h | --help]"}), "", "",
                      0},
        CompanionCase{"MissingFile", Setup::NoFile, "", "", "", "", "", Line("Hibas fajlnev"), 1},
        CompanionCase{"DirectoryNamedT2", Setup::Directory, "", "", "", "", "",
                      Line("Hibas fajlnev"), 1},
        CompanionCase{"UnknownOption", Setup::File, "aaab\naab\n", "--xyz", "", "", "",
                      Line("Ismeretlen kapcsolo: --xyz (lepesenkent --help)"), 2}),
    teszt::CaseName());

class CompanionMachineTest : public testing::Test {
protected:
    TempDir dir_;
};

TEST_F(CompanionMachineTest, UnwritableOutputIsNoSuccess)
{
    if (const auto why = teszt::WhyNoFullDevice()) {
        GTEST_SKIP() << *why;
    }
    teszt::WriteFile(dir_.path() / "t2.txt", "aaab\naab\n");
    teszt::RunOptions options;
    options.mode = teszt::Stdout::Full;
    const auto got = RunProgram(teszt::CompanionPath(), dir_.path(), options);
    EXPECT_EQ(got.err, Line("Irasi hiba"));
    EXPECT_EQ(got.status, 1);
}

// The cases in examples/: one folder each, listed with their verdicts in
// examples/README.md as "| `folder` | what it shows | `verdict` |".
const path kExamples = SZOKERESO_PELDAK;

struct Example {
    std::string name;
    std::string verdict;
};

std::vector<Example> ListedExamples()
{
    std::vector<Example> list;
    std::ifstream readme(kExamples / "README.md");
    for (std::string line; std::getline(readme, line);) {
        if (!StartsWith(line, "| `")) {
            continue;
        }
        const auto nameEnd = line.find('`', 3);
        const auto verdictEnd = line.rfind('`');
        const auto verdictStart = line.rfind('`', verdictEnd - 1);
        list.push_back({line.substr(3, nameEnd - 3),
                        line.substr(verdictStart + 1, verdictEnd - verdictStart - 1)});
    }
    return list;
}

TEST(ExamplesTest, EveryFolderIsListed)
{
    std::vector<std::string> folders;
    for (const auto& entry : teszt::fs::directory_iterator(kExamples)) {
        if (entry.is_directory()) {
            folders.push_back(entry.path().filename().string());
        }
    }
    const std::vector<Example> examples = ListedExamples();
    std::vector<std::string> listed(examples.size());
    std::transform(examples.begin(), examples.end(), listed.begin(),
                   [](const Example& example) { return example.name; });
    std::sort(folders.begin(), folders.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(folders, listed);
    EXPECT_GE(folders.size(), 10U);
}

// The companion's verdict: the line before its counts, the last line.
std::string CompanionVerdict(const std::string& out)
{
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines.size() < 2 ? "(no verdict)" : lines[lines.size() - 2];
}

class ExampleTest : public testing::TestWithParam<Example> {};

TEST_P(ExampleTest, BothProgramsGiveTheListedVerdict)
{
    const path folder = kExamples / GetParam().name;
    ASSERT_TRUE(teszt::fs::exists(folder / "t2.txt")) << folder;
    const std::string& verdict = GetParam().verdict;

    const auto program = RunProgram(teszt::ProgramPath(), folder);
    EXPECT_EQ(program.out, Line(verdict));
    EXPECT_EQ(program.err, "");
    EXPECT_EQ(program.status, 0);

    const auto companion = RunProgram(teszt::CompanionPath(), folder);
    EXPECT_EQ(CompanionVerdict(companion.out), verdict) << companion.out;
    EXPECT_EQ(companion.err, "");
    EXPECT_EQ(companion.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleTest, testing::ValuesIn(ListedExamples()),
                         teszt::CaseName());

} // namespace
