// The companion run as a learner runs it: from the file and the keyboard,
// with its options and errors, built on a learner's slips in the search, and
// on every case in examples/ against the verdict its list promises.
#include "segito.h"
#include "utak.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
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

// The message that names the folder the companion looked in: the folder is
// the test's own, written as the system writes it (under Wine, Z:\...).
const std::string kMappa = "{mappa}";

void ExpectError(const std::string& got, const std::string& want, const path& dir)
{
    const std::size_t hol = want.find(kMappa);
    if (hol == std::string::npos) {
        EXPECT_EQ(got, want);
        return;
    }
    EXPECT_TRUE(StartsWith(got, want.substr(0, hol))) << got;
    EXPECT_TRUE(EndsWith(got, dir.filename().string() + want.substr(hol + kMappa.size()))) << got;
}

// The companion built on a learner's edit (tests/CMakeLists.txt), or nothing
// where this build leaves those out (SZOKERESO_TANULOK=OFF).
std::optional<path> Valtozat(const std::string& name)
{
#ifdef SZOKERESO_TANULOK
    return teszt::fs::absolute(path(teszt::utak::kValtozatok) / (name + SZOKERESO_EXE));
#else
    static_cast<void>(name);
    return std::nullopt;
#endif
}
const char* const kNincsValtozat =
    "this build leaves out the companion on learners' edits (SZOKERESO_TANULOK=OFF)";

enum class Setup { File, NoFile, Directory };

struct CompanionCase {
    const char* name;
    Setup setup;
    std::string bytes; // t2.txt, where the setup writes one
    std::string args{};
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
    ExpectError(got.err, c.err, dir_.path());
    EXPECT_EQ(got.status, c.status);
}

// The counts' line: positions tried, comparisons, and the bound.
std::string Counts(int positions, int comparisons, int bound)
{
    return "Kiprobalt kezdopoziciok: " + std::to_string(positions) +
           ", osszehasonlitasok: " + std::to_string(comparisons) +
           ", legfeljebb (n - m + 1) * m = " + std::to_string(bound);
}

const std::string kCounts62 = Counts(2, 6, 6);
const std::string kUtf8Note =
    "A t2.txt UTF-8 bajtsorrend-jellel (BOM: EF BB BF) kezdodik. A valaszt ez nem valtoztatja "
    "meg, de ez a 3 bajt a szoveg elejehez tartozik: beleszamit az n-be.";
const std::string kUtf16Note =
    "A t2.txt UTF-16 kodolasu (BOM: FF FE): minden betu ket bajt, a kereses pedig bajtokat "
    "hasonlit ossze, ezert a valasza nem megbizhato. Jegyzettomb: Fajl > Mentes maskent, "
    "Kodolas: UTF-8.";
const std::string kOnlyFirstWord = "A lepesenkent csak az elso szot keresi: \"korte\". A "
                                   "billentyuzetrol olvasott szo nem lehet szokozos; "
                                   "szokozos kifejezest a t2.txt 2. soraba irhatsz.";
const std::string kBlankHint = "(Ures sor. Ird be a keresett szot, szokoz nelkul.)";
// The trace's head; a trace that draws marks (not the compact one) names
// them in a line of their own before the blank line.
const std::string kHeader = Lines({"Szoveg (s): \"aaab\", n = 4", "Szo (p):    \"aab\", m = 3",
                                   "Kezdopoziciok: i = 0 .. n - m = 1", ""});
const std::string kMarks = "Jelek: = egyezo, x eltero bajt";
const std::string kHeaderWithMarks =
    Lines({"Szoveg (s): \"aaab\", n = 4", "Szo (p):    \"aab\", m = 3",
           "Kezdopoziciok: i = 0 .. n - m = 1", kMarks, ""});
const std::string kHelp =
    Line("Hasznalat: lepesenkent [-b | --billentyuzet] [-t | --tomor] [--html] [-h | --help]");
const std::string kNotFound =
    Line("Hibas fajlnev (a t2.txt-t ebben a mappaban kereste: " + kMappa + ")");

INSTANTIATE_TEST_SUITE_P(
    Runs, CompanionTest,
    testing::Values(
        CompanionCase{"FromFile", Setup::File, "aaab\naab\n", "", "", kHeaderWithMarks,
                      Lines({"benne van", kCounts62}), "", 0},
        CompanionCase{"Compact", Setup::File, "aaab\naab\n", "--tomor", "",
                      kHeader +
                          Lines({"i = 0: 3 osszehasonlitas, elteres: s[2] = 'a', p[2] = 'b'",
                                 "i = 1: 3 osszehasonlitas, egyezik", "benne van", kCounts62}),
                      "", "", 0},
        // The file's second line is the word, spaces and all.
        CompanionCase{"FileWordWithSpace", Setup::File, "alma korte\nkorte alma\n", "", "", "",
                      Lines({"Nincs benne", Counts(1, 1, 10)}), "", 0},
        // A byte-order mark is named before the steps, and stays in the text.
        CompanionCase{"Utf8ByteOrderMark", Setup::File,
                      "\xEF\xBB\xBF"
                      "alma\nalma\n",
                      "", "", Lines({kUtf8Note, "", "Szoveg (s): \"\\xEF\\xBB\\xBFalma\", n = 7"}),
                      Lines({"benne van", Counts(4, 7, 16)}), "", 0},
        CompanionCase{"Utf16ByteOrderMark", Setup::File,
                      "\xFF\xFE"
                      "a\0l\0\r\0\n\0a\0"s,
                      "", "", Line(kUtf16Note), "", "", 0},
        // From the keyboard the word is one blank-free token: "korte" alone,
        // and the companion says so.
        CompanionCase{"KeyboardWordIsOneToken", Setup::NoFile, "", "--billentyuzet",
                      "alma korte\nkorte alma\n",
                      Lines({"Kerem a szoveget:", "Kerem a keresett szot:", "", kOnlyFirstWord, "",
                             "Szoveg (s): \"alma korte\", n = 10", "Szo (p):    \"korte\", m = 5"}),
                      Lines({"benne van", Counts(6, 10, 30)}), "", 0},
        // A blank line where the word is awaited gets a hint, each time.
        CompanionCase{"KeyboardBlankWordLines", Setup::NoFile, "", "-b",
                      "alma korte\n\n  \t\nkorte\n",
                      Lines({"Kerem a szoveget:", "Kerem a keresett szot:", kBlankHint, kBlankHint,
                             "", "Szoveg (s): \"alma korte\", n = 10"}),
                      Lines({"benne van", Counts(6, 10, 30)}), "", 0},
        // The keyboard is asked even where a t2.txt lies.
        CompanionCase{"KeyboardShortOption", Setup::File, "x\ny\n", "-b", "aaab\naab\n",
                      Lines({"Kerem a szoveget:"}), Lines({"benne van", kCounts62}), "", 0},
        CompanionCase{"Help", Setup::NoFile, "", "--help", "", kHelp, "", "", 0},
        CompanionCase{"HelpShort", Setup::File, "aaab\naab\n", "-h", "", kHelp, "", "", 0},
        CompanionCase{"MissingFile", Setup::NoFile, "", "", "", "", "", kNotFound, 1},
        CompanionCase{"DirectoryNamedT2", Setup::Directory, "", "", "", "", "", kNotFound, 1},
        CompanionCase{"UnknownOption", Setup::File, "aaab\naab\n", "--xyz", "", "", "",
                      Line("Ismeretlen kapcsolo: --xyz (lepesenkent --help)"), 2}),
    teszt::CaseName());

// The page without SVG's namespace, which names a vocabulary: nothing is
// fetched from it.
std::string CimNelkul(std::string oldal)
{
    const std::string svg = "'http://www.w3.org/2000/svg'";
    for (std::string::size_type hol = oldal.find(svg); hol != std::string::npos;
         hol = oldal.find(svg)) {
        oldal.erase(hol, svg.size());
    }
    return oldal;
}

class CompanionPageTest : public testing::Test {
protected:
    TempDir dir_;
};

TEST_F(CompanionPageTest, WritesOneSelfContainedFileAndSaysWhere)
{
    teszt::WriteFile(dir_.path() / "t2.txt", "aaab\naab\n");
    teszt::RunOptions options;
    options.args = "--html";
    const auto got = RunProgram(teszt::CompanionPath(), dir_.path(), options);
    // The verdict, then where the page is.
    EXPECT_TRUE(StartsWith(got.out, Line("benne van") + "Kesz a lepesek.html, nyisd meg egy "
                                                        "bongeszoben: "))
        << got.out;
    EXPECT_TRUE(EndsWith(got.out, Line("lepesek.html"))) << got.out;
    EXPECT_EQ(std::count(got.out.begin(), got.out.end(), '\n'), 2);
    EXPECT_EQ(got.err, "");
    EXPECT_EQ(got.status, 0);

    const std::string oldal = teszt::ReadFile(dir_.path() / "lepesek.html");
    EXPECT_EQ(oldal.find("@ADATOK@"), std::string::npos);
    EXPECT_NE(oldal.find("{\"valasz\":\"benne van\",\"n\":4,\"m\":3,\"korlat\":\"6\""),
              std::string::npos);
    // Nothing from elsewhere: no address the page would load.
    EXPECT_EQ(CimNelkul(oldal).find("://"), std::string::npos);
    EXPECT_EQ(oldal.find(" src="), std::string::npos);
}

// Each comparison keeps the line that made it, also at a position past
// those kept in full, where the call was first taken fast: the code there
// compares the first letter on a line of its own (tests/esetek/ket_sor/main.cpp).
TEST_F(CompanionPageTest, EachComparisonKeepsItsLine)
{
    teszt::WriteFile(dir_.path() / "t2.txt", std::string(40, 'b') + "aab\naab\n");
    teszt::RunOptions options;
    options.args = "--html";
    const auto program = Valtozat("lepesenkent_ket_sor");
    if (!program) {
        GTEST_SKIP() << kNincsValtozat;
    }
    const auto got = RunProgram(*program, dir_.path(), options);
    ASSERT_EQ(got.status, 0) << got.err;
    const std::string oldal = teszt::ReadFile(dir_.path() / "lepesek.html");
    // The first step, taken fast and told afterwards, has no variables:
    // what they held then was not kept. The ones after it were recorded as
    // they ran, with the code's variables.
    EXPECT_NE(oldal.find(R"("lepesek":[[40,0,1,14],[41,1,1,16,0,[)"), std::string::npos);
    EXPECT_NE(oldal.find(R"(],[42,2,1,16,0,[)"), std::string::npos);
}

// A read through an iterator keeps the line where begin() or end() made it:
// std::equal compares on the line that calls it (tests/esetek/std_equal/main.cpp).
TEST_F(CompanionPageTest, AnIteratorsReadsKeepItsLine)
{
    teszt::WriteFile(dir_.path() / "t2.txt", "almafa\nfa\n");
    teszt::RunOptions options;
    options.args = "--html";
    const auto program = Valtozat("lepesenkent_std_equal");
    if (!program) {
        GTEST_SKIP() << kNincsValtozat;
    }
    const auto got = RunProgram(*program, dir_.path(), options);
    ASSERT_EQ(got.status, 0) << got.err;
    const std::string oldal = teszt::ReadFile(dir_.path() / "lepesek.html");
    // Each step's source line, then the code's variables then (their set, their values).
    EXPECT_NE(oldal.find(R"("lepesek":[[4,0,1,13,0,[)"), std::string::npos);
    EXPECT_NE(oldal.find(R"(],[5,1,1,13,0,[)"), std::string::npos);
}

// A check in Feladat and the call of Egyezik after it at the same place are
// one position tried, on the page as in the console: both carry its number
// (tests/esetek/elso_betu/main.cpp, almafa / fa: the fifth position, at i = 4).
TEST_F(CompanionPageTest, ACheckAndItsCallAreOnePosition)
{
    teszt::WriteFile(dir_.path() / "t2.txt", "almafa\nfa\n");
    teszt::RunOptions options;
    options.args = "--html";
    const auto program = Valtozat("lepesenkent_elso_betu");
    if (!program) {
        GTEST_SKIP() << kNincsValtozat;
    }
    const auto got = RunProgram(*program, dir_.path(), options);
    ASSERT_EQ(got.status, 0) << got.err;
    const std::string oldal = teszt::ReadFile(dir_.path() / "lepesek.html");
    EXPECT_NE(oldal.find(R"({"i":4,"sorszam":"5",)"), std::string::npos);
    EXPECT_EQ(oldal.find(R"("sorszam":"6")"), std::string::npos);
}

// Each of the pieces somewhere in the page.
void ExpectHolds(const std::string& oldal, std::initializer_list<const char*> darabok)
{
    for (const char* darab : darabok) {
        EXPECT_NE(oldal.find(darab), std::string::npos) << darab;
    }
}

// A scan the companion stops (Feladat never moves on: i += 0 for ++i) gets
// this run's page all the same, over the page an earlier run left: its steps
// and why it was stopped, with no verdict, on the page as in the console.
TEST_F(CompanionPageTest, AStoppedScanWritesItsOwnPage)
{
    teszt::WriteFile(dir_.path() / "t2.txt", "aaab\naab\n");
    teszt::WriteFile(dir_.path() / "lepesek.html", "an earlier run's page");
    teszt::RunOptions options;
    options.args = "--html";
    const auto program = Valtozat("lepesenkent_helyben");
    if (!program) {
        GTEST_SKIP() << kNincsValtozat;
    }
    const auto got = RunProgram(*program, dir_.path(), options);
    EXPECT_TRUE(StartsWith(got.out, "Kesz a lepesek.html, nyisd meg egy bongeszoben")) << got.out;
    EXPECT_EQ(std::count(got.out.begin(), got.out.end(), '\n'), 1) << got.out;
    EXPECT_TRUE(StartsWith(
        got.err, "A lepesenkent megallitotta a keresest: a Feladat mar 6 alkalommal hivta meg"))
        << got.err;
    EXPECT_EQ(got.status, 1);
    const std::string oldal = teszt::ReadFile(dir_.path() / "lepesek.html");
    ExpectHolds(oldal, {R"("leallas":"A lepesenkent megállította a keresést: a Feladat már 6)",
                        R"("lepesek":[[0,0,1,13,0,[)", R"(],[1,1,1,13,0,[)", R"(],[2,2,0,13,0,[)"});
}

// The notes on the input go to the page in its own words: with their
// accents, and the byte named as the page's cells show it, not as the
// console's \xE1.
TEST_F(CompanionPageTest, NotesInThePagesWords)
{
    teszt::WriteFile(dir_.path() / "t2.txt", "\xE1rv\n\xE1\n");
    teszt::RunOptions options;
    options.args = "--html";
    const auto got = RunProgram(teszt::CompanionPath(), dir_.path(), options);
    ASSERT_EQ(got.status, 0) << got.err;
    const std::string oldal = teszt::ReadFile(dir_.path() / "lepesek.html");
    EXPECT_NE(oldal.find("\"megjegyzesek\":[\"A t2.txt-ben nem UTF-8 bájtok is vannak, így "
                         "valószínűleg ANSI kódolású. Ez jó, ha a szöveg és a szó is így van "
                         "mentve. ANSI-ban minden ékezetes betű egyetlen bájt; a lépésekben így "
                         "látszik: E1, sötét mezőben (egy bájt, amelynek értéke hexadecimálisan "
                         "E1).\"]"),
              std::string::npos);
}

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
const path kExamples = teszt::utak::kPeldak;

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

// The companion's verdict: its last line that is one.
std::string CompanionVerdict(const std::string& out)
{
    std::string verdict = "(no verdict)";
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line == "benne van" || line == "Nincs benne") {
            verdict = line;
        }
    }
    return verdict;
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
    // The program's own search is the textbook scan: nothing is said of it.
    EXPECT_EQ(companion.out.find("tankonyvi"), std::string::npos) << companion.out;
    EXPECT_EQ(companion.err, "");
    EXPECT_EQ(companion.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleTest, testing::ValuesIn(ListedExamples()),
                         teszt::CaseName());

} // namespace

// --osszegzes, which the class check reads: the fault's key taken from the
// shape of the first departure from the textbook scan, so each slip gets its
// own key, the same on any input that shows it, and the textbook's code none.
struct SummaryCase {
    const char* name;
    const char* program; // lepesenkent_<name>; "lepesenkent": the program's own code
    std::string bytes;
    std::vector<std::string> lines; // each is one whole line of the summary
};

class SummaryTest : public testing::TestWithParam<SummaryCase> {
protected:
    TempDir dir_;
};

TEST_P(SummaryTest, NamesTheFault)
{
    const SummaryCase& c = GetParam();
    teszt::WriteFile(dir_.path() / "t2.txt", c.bytes);
    std::optional<path> program = teszt::CompanionPath();
    if (std::string(c.program) != "lepesenkent") {
        program = Valtozat(c.program);
        if (!program) {
            GTEST_SKIP() << kNincsValtozat;
        }
    }
    teszt::RunOptions options;
    options.args = "--osszegzes";
    const auto got = RunProgram(*program, dir_.path(), options);
    EXPECT_EQ(got.status, 0) << got.err;
    for (const std::string& line : c.lines) {
        // Each line whole: after a line break or at the start, ended by the
        // platform's line break.
        EXPECT_NE(("\n" + got.out).find("\n" + teszt::Line(line)), std::string::npos)
            << "no line " << line << " in\n"
            << got.out;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Summary, SummaryTest,
    testing::Values(
        SummaryCase{"Textbook",
                    "lepesenkent",
                    "aaab\naab\n",
                    {"valasz=benne van", "kezdopoziciok=2", "osszehasonlitasok=6",
                     "tankonyvi_osszehasonlitasok=6", "elteres=nincs",
                     "csoport=", "csoport_neve=", "mondat="}},
        SummaryCase{"JByReference",
                    "lepesenkent_j_parameter",
                    "kutya macska\nlo\n",
                    {"valasz=benne van", "elteres=mashol", "csoport=j_nincs_visszaallitva",
                     "csoport_neve=a j nincs visszaállítva 0-ra"}},
        SummaryCase{"BoundOneShort",
                    "lepesenkent_korlat",
                    "alma korte\nkorte\n",
                    {"valasz=Nincs benne", "elteres=kevesebb", "csoport=utolso_kimarad"}},
        SummaryCase{
            "BoundOneLong", "lepesenkent_tulfut", "abc\nx\n", {"elteres=tobb", "csoport=tulfut"}},
        SummaryCase{"TextAtIOnly", "lepesenkent_s_i", "xab\nab\n", {"csoport=s_i"}},
        SummaryCase{"StopsOneEarly",
                    "lepesenkent_korai",
                    "ab\nax\n",
                    {"valasz=benne van", "csoport=kevesebb_osszehasonlitas"}},
        SummaryCase{"IStaysPut",
                    "lepesenkent_helyben",
                    "ab\nb\n",
                    {"valasz=", "elteres=megallt", "csoport=nem_all_meg"}}),
    teszt::CaseName());
