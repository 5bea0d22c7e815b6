// The companion run as a learner runs it: from the file and the keyboard,
// with its options and errors, built on a learner's slips in the search, and
// on every case in examples/ against the verdict its list promises.
#include "segito.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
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
#ifdef SZOKERESO_VALTOZATOK
    return teszt::fs::absolute(path(SZOKERESO_VALTOZATOK) / (name + SZOKERESO_EXE));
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
const std::string kOnlyFirstWord =
    "Csak az elso szot keresem: \"korte\". A billentyuzetrol olvasott szo nem lehet szokozos; "
    "szokozos kifejezest a t2.txt 2. soraba irhatsz.";
const std::string kBlankHint = "(Ures sor. Ird be a keresett szot, szokoz nelkul.)";
const std::string kHeader =
    Lines({"Szoveg (s): \"aaab\", n = 4", "Szo (p):    \"aab\", m = 3",
           "Kezdopoziciok: i = 0 .. n - m = 1", "Jelek: = egyezo, x eltero bajt", ""});
const std::string kHelp =
    Line("Hasznalat: lepesenkent [-b | --billentyuzet] [-t | --tomor] [--html] [-h | --help]");
const std::string kNotFound =
    Line("Hibas fajlnev (a t2.txt-t ebben a mappaban kerestem: " + kMappa + ")");

INSTANTIATE_TEST_SUITE_P(
    Runs, CompanionTest,
    testing::Values(
        CompanionCase{"FromFile", Setup::File, "aaab\naab\n", "", "", kHeader,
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
// compares the first letter on a line of its own (tests/tanulo/ket_sor.cpp).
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
    EXPECT_NE(oldal.find(R"("lepesek":[[40,0,1,14],[41,1,1,16],[42,2,1,16]])"), std::string::npos);
}

// A read through an iterator keeps the line where begin() or end() made it:
// std::equal compares on the line that calls it (tests/tanulo/std_equal.cpp).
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
    EXPECT_NE(oldal.find(R"("lepesek":[[4,0,1,13],[5,1,1,13]])"), std::string::npos);
}

// A check in Feladat and the call of Egyezik after it at the same place are
// one position tried, on the page as in the console: both carry its number
// (tests/tanulo/elso_betu.cpp, almafa / fa: the fifth position, at i = 4).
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
    EXPECT_TRUE(
        StartsWith(got.err, "A keresest megallitottam: a Feladat mar 6 alkalommal hivta meg"))
        << got.err;
    EXPECT_EQ(got.status, 1);
    const std::string oldal = teszt::ReadFile(dir_.path() / "lepesek.html");
    EXPECT_NE(oldal.find(R"("leallas":"A keresést megállítottam: a Feladat már 6)"),
              std::string::npos);
    EXPECT_NE(oldal.find(R"("lepesek":[[0,0,1,13],[1,1,1,13],[2,2,0,13]])"), std::string::npos);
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

// The companion built on a learner's slip in src/main.cpp (see
// tests/CMakeLists.txt): the trace is that code's, the verdict its own, and
// how it differs from the textbook scan is said after it.
enum class Resz { Egesz, Eleje, Vege }; // the whole output, how it begins, how it ends

struct SlipCase {
    const char* name;
    const char* program; // lepesenkent_<name>
    std::string bytes;
    std::string out;
    std::string err;
    int status;
    Resz resz = Resz::Egesz;
    std::string args{};
};

class LearnerSlipTest : public testing::TestWithParam<SlipCase> {
protected:
    TempDir dir_;
};

// The whole output, or how it begins or ends; on a mismatch both in full.
testing::AssertionResult OutputMatches(const std::string& got, const SlipCase& c)
{
    bool ok = got == c.out;
    const char* how = "is not";
    if (c.resz == Resz::Eleje) {
        ok = StartsWith(got, c.out);
        how = "does not start with";
    } else if (c.resz == Resz::Vege) {
        ok = EndsWith(got, c.out);
        how = "does not end with";
    }
    if (ok) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the output\n" << got << how << "\n" << c.out;
}

TEST_P(LearnerSlipTest, TracedAsThatCodeRuns)
{
    const SlipCase& c = GetParam();
    teszt::WriteFile(dir_.path() / "t2.txt", c.bytes);
    const auto program = Valtozat(c.program);
    if (!program) {
        GTEST_SKIP() << kNincsValtozat;
    }
    teszt::RunOptions options;
    options.args = c.args;
    const auto got = RunProgram(*program, dir_.path(), options);
    EXPECT_TRUE(OutputMatches(got.out, c));
    EXPECT_EQ(got.err, c.err);
    EXPECT_EQ(got.status, c.status);
}

const std::string kHeaderAaaa =
    Lines({"Szoveg (s): \"aaaa\", n = 4", "Szo (p):    \"aab\", m = 3",
           "Kezdopoziciok: i = 0 .. n - m = 1", "Jelek: = egyezo, x eltero bajt", ""});
const std::vector<std::string> kPosition0 = {
    "i = 0: 3 osszehasonlitas, elteres: s[2] = 'a', p[2] = 'b'", "  s: aaab", "  p: aab",
    "     ==x"};

// What the companion says after the trace of a slip.
const std::string kFirstPositionDiffers =
    "Ez nem a tankonyvi kereses: az 1. kiprobalt kezdopozicion mashogy jar el.";
const std::string kTextbookFindsAt1 =
    "A tankonyvi kereses valasza: benne van (az i = 1 kezdopozicion).";
const std::string kSecondPairDiffers = "Az i = 0 kezdopozicion a 2. osszehasonlitas a tankonyvben "
                                       "s[1] es p[1], ennel a kodnal s[0] es p[1].";
const std::string kPosition1NeverTried =
    "Ez nem a tankonyvi kereses: az i = 1 kezdopoziciot mar nem probalja ki, a tankonyvi kereses "
    "igen (ott 3 osszehasonlitas utan egyezest talal).";
const std::string kMatchTooEarly = "Az i = 0 kezdopozicion a tankonyvi kereses 3 osszehasonlitas "
                                   "utan elterest talal, ez a kod 2 utan egyezest talal.";
const std::string kPosition2Extra =
    "Ez nem a tankonyvi kereses: az i = 2 kezdopoziciot is kiprobalja, pedig a tankonyvi kereses "
    "addigra megallt, mert nincs tobb hely, ahol a szo elferne.";
const std::string kPastTheText =
    "i = 2: 3 osszehasonlitas, elteres: s[4] = (a szovegen kivul), p[2] = 'b'";
const std::string kFeladatStopped =
    "A keresest megallitottam: a Feladat mar 6 alkalommal hivta meg az Egyeziket, pedig csak "
    "n - m + 1 = 2 kezdopozicio van: vegtelen ciklus? No az i?";
const std::string kEgyezikStopped = "A keresest megallitottam: az Egyezik az i = 40 kezdopozicion "
                                    "mar 20 karaktert olvasott, pedig a "
                                    "szo csak 3 karakter hosszu: vegtelen ciklus?";

const std::string kPosition41Differs =
    "Ez nem a tankonyvi kereses: a 41. kiprobalt kezdopozicion mashogy jar el.";
const std::string kMatchAfterTwo = "Az i = 40 kezdopozicion a tankonyvi kereses 3 osszehasonlitas "
                                   "utan egyezest talal, ez a kod 2 utan egyezest talal.";
const std::string kTextbookFindsAt40 =
    "A tankonyvi kereses valasza: benne van (az i = 40 kezdopozicion).";

const std::string kPosition38Extra =
    "Ez nem a tankonyvi kereses: az i = 38 kezdopoziciot is kiprobalja, pedig a tankonyvi kereses "
    "addigra megallt, mert nincs tobb hely, ahol a szo elferne.";

// Six calls of Egyezik at position 0, the loop's i never moving on.
std::string SixTimesPosition0()
{
    std::string out;
    for (int k = 0; k < 6; ++k) {
        out += Lines(kPosition0);
    }
    return out;
}

// The textbook scan, compact, on aaab / aab, as every spelling of it gives:
// its steps, then its verdict and counts.
const std::string kTextbookCompactSteps =
    kHeader + Lines({"i = 0: 3 osszehasonlitas, elteres: s[2] = 'a', p[2] = 'b'",
                     "i = 1: 3 osszehasonlitas, egyezik"});
const std::string kTextbookCompact = kTextbookCompactSteps + Lines({"benne van", kCounts62});

std::string Header(const std::string& s, const std::string& p, int last)
{
    return Lines({"Szoveg (s): \"" + s + "\", n = " + std::to_string(s.size()),
                  "Szo (p):    \"" + p + "\", m = " + std::to_string(p.size()),
                  "Kezdopoziciok: i = 0 .. n - m = " + std::to_string(last),
                  "Jelek: = egyezo, x eltero bajt", ""});
}

// The textbook scan, compact, on almafa / fa.
const std::string kAlmafaTextbook =
    Header("almafa", "fa", 4) +
    Lines({"i = 0: 1 osszehasonlitas, elteres: s[0] = 'a', p[0] = 'f'",
           "i = 1: 1 osszehasonlitas, elteres: s[1] = 'l', p[0] = 'f'",
           "i = 2: 1 osszehasonlitas, elteres: s[2] = 'm', p[0] = 'f'",
           "i = 3: 1 osszehasonlitas, elteres: s[3] = 'a', p[0] = 'f'",
           "i = 4: 2 osszehasonlitas, egyezik", "benne van", Counts(5, 6, 10)});

// A learner's whole file (tests/tanulo/): the companion builds on it and
// shows what it did, or says what it cannot show and where.
INSTANTIATE_TEST_SUITE_P(
    Learners, LearnerSlipTest,
    testing::Values(
        // The same search, spelled as learners spell it: each is followed
        // call by call, and nothing is said against it.
        SlipCase{"UsingNamespaceStd", "lepesenkent_using_namespace_std", "aaab\naab\n",
                 kTextbookCompact, "", 0, Resz::Egesz, "-t"},
        SlipCase{"StdStringConstUnsignedInt", "lepesenkent_std_string", "aaab\naab\n",
                 kTextbookCompact, "", 0, Resz::Egesz, "-t"},
        SlipCase{"ByValueLongHelper", "lepesenkent_ertek_szerint", "aaab\naab\n", kTextbookCompact,
                 "", 0, Resz::Egesz, "-t"},
        // Egyezik(i, p, s): each call reads the word at i and the text at 0,
        // as it ran; past the word's end that is undefined, and said so.
        SlipCase{
            "SwappedArguments", "lepesenkent_csere", "xxxxxabc\nabc\n",
            Header("xxxxxabc", "abc", 5) +
                Lines(
                    {"i = 0: 1 osszehasonlitas, elteres: s[0] = 'x', p[0] = 'a'",
                     "i = 1: 1 osszehasonlitas, elteres: s[0] = 'x', p[1] = 'b'",
                     "i = 2: 1 osszehasonlitas, elteres: s[0] = 'x', p[2] = 'c'",
                     "i = 3: 1 osszehasonlitas, elteres: s[0] = 'x', p[3] = (a szon kivul)",
                     "i = 4: 1 osszehasonlitas, elteres: s[0] = 'x', p[4] = (a szon kivul)",
                     "i = 5: 1 osszehasonlitas, elteres: s[0] = 'x', p[5] = (a szon kivul)",
                     "Valasz itt: Nincs benne (a szokereso mast is irhat, lasd lent)",
                     Counts(6, 6, 18), "",
                     "Ez nem a tankonyvi kereses: a 2. kiprobalt kezdopozicion mashogy jar el.",
                     std::string(
                         "Az i = 1 kezdopozicion az 1. osszehasonlitas a tankonyvben s[1] es p[0], "
                         "ennel a kodnal s[0] es p[1]."),
                     "A tankonyvi kereses valasza: benne van (az i = 5 kezdopozicion).", "",
                     std::string(
                         "Nem definialt viselkedes: a kod p[4]-et olvasta (13. sor), a szon "
                         "kivul (hossza 3). Itt 0-nak vettem; a szokereso azt olvassa, ami ott "
                         "a memoriaban van, igy mast is valaszolhat, vagy le is allhat.")}),
            "", 0, Resz::Egesz, "-t"},
        // A global step limit: the calls are not run again, so the last one
        // shows its one comparison, and the total is the limit's 100.
        SlipCase{
            "EgyezikWithState", "lepesenkent_allapot", std::string(60, 'a') + "\naab\n",
            Lines(
                {"... i = 30 .. 32: meg 3 kezdopozicio, 9 osszehasonlitas",
                 "i = 33: 1 osszehasonlitas, egyezik", "benne van", Counts(34, 100, 174), "",
                 "Ez nem a tankonyvi kereses: a 34. kiprobalt kezdopozicion mashogy jar el.",
                 std::string(
                     "Az i = 33 kezdopozicion a tankonyvi kereses 3 osszehasonlitas utan elterest "
                     "talal, ez a kod 1 utan egyezest talal."),
                 "A tankonyvi kereses valasza: Nincs benne."}),
            "", 0, Resz::Vege, "-t"},
        // at() past the text throws as the library's does: the program
        // would stop there, and the companion says so instead of a verdict.
        SlipCase{"AtPastTheText", "lepesenkent_at_tulfut", "xxab\nabc\n",
                 Header("xxab", "abc", 1) +
                     Lines({"i = 0: 1 osszehasonlitas, elteres: s[0] = 'x', p[0] = 'a'",
                            "i = 1: 1 osszehasonlitas, elteres: s[1] = 'x', p[0] = 'a'",
                            "i = 2: 2 osszehasonlitas, itt megallt"}),
                 Line("A szokereso itt leallna: std::out_of_range: s.at(4) (13. sor; s hossza 4)"),
                 1, Resz::Egesz, "-t"},
        // m taken from the text: reads past both strings, undefined; the
        // answer is not given as szokereso's.
        SlipCase{
            "ReadsPastTheWord", "lepesenkent_m_szovegbol", "almafa a kertben\nkertben\n",
            Lines({"i = 9: 16 osszehasonlitas, egyezik; s[16] a szovegen kivul",
                   "Valasz itt: benne van (a szokereso mast is irhat, lasd lent)",
                   Counts(10, 25, 70), "",
                   "Ez nem a tankonyvi kereses: a 10. kiprobalt kezdopozicion mashogy jar el.",
                   std::string(
                       "Az i = 9 kezdopozicion a tankonyvi kereses 7 osszehasonlitas utan egyezest "
                       "talal, ez a kod 16 utan egyezest talal."),
                   "A tankonyvi kereses valasza: benne van (az i = 9 kezdopozicion).", "",
                   std::string(
                       "Nem definialt viselkedes: a kod s[17]-et olvasta (13. sor), a szovegen "
                       "kivul (hossza 16). Itt 0-nak vettem; a szokereso azt olvassa, ami ott a "
                       "memoriaban van, igy mast is valaszolhat, vagy le is allhat.")}),
            "", 0, Resz::Vege, "-t"},
        // The whole search in Feladat, no call of Egyezik: its comparisons
        // are counted where they lay the word, and they are the textbook's.
        SlipCase{
            "SearchInFeladat", "lepesenkent_feladatban", "almafa\nfa\n",
            Header("almafa", "fa", 4) +
                Lines({"i = 0 (hivas nelkul): 1 osszehasonlitas, elteres: s[0] = 'a', p[0] = 'f'",
                       "i = 1 (hivas nelkul): 1 osszehasonlitas, elteres: s[1] = 'l', p[0] = 'f'",
                       "i = 2 (hivas nelkul): 1 osszehasonlitas, elteres: s[2] = 'm', p[0] = 'f'",
                       "i = 3 (hivas nelkul): 1 osszehasonlitas, elteres: s[3] = 'a', p[0] = 'f'",
                       "i = 4 (hivas nelkul): 2 osszehasonlitas, egyezik", "benne van",
                       Counts(5, 6, 10)}),
            "", 0, Resz::Egesz, "-t"},
        // A first-letter check in Feladat, then Egyezik: both counted, the
        // check and the call at one position.
        SlipCase{
            "FirstLetterInFeladat", "lepesenkent_elso_betu", "almafa\nfa\n",
            Lines({"i = 4 (hivas nelkul): 1 osszehasonlitas, nem egyezik",
                   "i = 4: 2 osszehasonlitas, egyezik", "benne van", Counts(5, 7, 10), "",
                   "Ez nem a tankonyvi kereses: az 5. kiprobalt kezdopozicion mashogy jar el.",
                   "Az i = 4 kezdopozicion a kod nem az Egyezikkel, hanem maga hasonlit ossze.",
                   "A tankonyvi kereses valasza: benne van (az i = 4 kezdopozicion)."}),
            "", 0, Resz::Vege, "-t"},
        // The library compares: each call counted as the pairs of bytes it
        // compares (== of equal lengths: up to the first that differs), and
        // named once; substr only copies. That is the textbook's search,
        // and nothing is said against it.
        SlipCase{
            "LibraryCompares", "lepesenkent_substr", "almafa\nfa\n",
            Header("almafa", "fa", 4) +
                Lines({std::string("i = 0: a konyvtar 1 osszehasonlitast vegez (== vagy !=, 9. "
                                   "sor), nem egyezik; a substr (9. sor) csak masol"),
                       std::string("i = 1: a konyvtar 1 osszehasonlitast vegez (== vagy !=, 9. "
                                   "sor), nem egyezik; a substr (9. sor) csak masol"),
                       std::string("i = 2: a konyvtar 1 osszehasonlitast vegez (== vagy !=, 9. "
                                   "sor), nem egyezik; a substr (9. sor) csak masol"),
                       std::string("i = 3: a konyvtar 1 osszehasonlitast vegez (== vagy !=, 9. "
                                   "sor), nem egyezik; a substr (9. sor) csak masol"),
                       std::string("i = 4: a konyvtar 2 osszehasonlitast vegez (== vagy !=, 9. "
                                   "sor), egyezik; a substr (9. sor) csak masol"),
                       "benne van",
                       std::string("Kiprobalt kezdopoziciok: 5, osszehasonlitasok: 6 (ebbol 6 a "
                                   "konyvtarban), legfeljebb (n - m + 1) * m = 10")}) +
                Lines({"",
                       std::string("A konyvtar 6 osszehasonlitast vegzett a kod helyett (== "
                                   "vagy != (9. sor)): ezeket abbol szamoltam, amit a "
                                   "hivasok kaptak, egyenkent nem latszanak."),
                       "A substr (9. sor) csak masol, nem hasonlit ossze."}),
            "", 0, Resz::Egesz, "-t"},
        // strncmp on c_str(): counted as the library's comparisons, strncmp's
        // stopping at the first byte that differs; the bytes it reads through
        // c_str() are those it compares. On a word that is not there the
        // last position compares all of it, and differs on its last byte.
        SlipCase{
            "StrncmpCompares", "lepesenkent_strncmp", "almafb\nfa\n",
            Header("almafb", "fa", 4) +
                Lines({"i = 0: a konyvtar 1 osszehasonlitast vegez (strncmp, 10. sor), nem egyezik",
                       "i = 1: a konyvtar 1 osszehasonlitast vegez (strncmp, 10. sor), nem egyezik",
                       "i = 2: a konyvtar 1 osszehasonlitast vegez (strncmp, 10. sor), nem egyezik",
                       "i = 3: a konyvtar 1 osszehasonlitast vegez (strncmp, 10. sor), nem egyezik",
                       "i = 4: a konyvtar 2 osszehasonlitast vegez (strncmp, 10. sor), nem egyezik",
                       "Nincs benne",
                       std::string("Kiprobalt kezdopoziciok: 5, osszehasonlitasok: 6 (ebbol 6 a "
                                   "konyvtarban), legfeljebb (n - m + 1) * m = 10"),
                       "",
                       std::string("A konyvtar 6 osszehasonlitast vegzett a kod helyett (strncmp "
                                   "(10. sor)): ezeket abbol szamoltam, amit a hivasok kaptak, "
                                   "egyenkent nem latszanak."),
                       std::string("Amit a kod a data vagy c_str (10. sor) utjan "
                                   "olvas, azt ugyanabban a sorban a konyvtar hasonlitja ossze: "
                                   "ezek fent szamolva vannak.")}),
            "", 0, Resz::Egesz, "-t"},
        // s.substr(i) == p, the rest of the text against the word: strings
        // of other lengths, so == compares none; the textbook's note is
        // built on that count.
        SlipCase{"LibraryEqualityOfOtherLengths", "lepesenkent_substr_vegig", "almafa\nfa\n",
                 Header("almafa", "fa", 4) +
                     Lines({std::string("i = 0: a konyvtar 0 osszehasonlitast vegez (== vagy !=, "
                                        "9. sor), nem egyezik; a substr (9. sor) csak masol"),
                            std::string("i = 1: a konyvtar 0 osszehasonlitast vegez (== vagy !=, "
                                        "9. sor), nem egyezik; a substr (9. sor) csak masol"),
                            std::string("i = 2: a konyvtar 0 osszehasonlitast vegez (== vagy !=, "
                                        "9. sor), nem egyezik; a substr (9. sor) csak masol"),
                            std::string("i = 3: a konyvtar 0 osszehasonlitast vegez (== vagy !=, "
                                        "9. sor), nem egyezik; a substr (9. sor) csak masol"),
                            std::string("i = 4: a konyvtar 2 osszehasonlitast vegez (== vagy !=, "
                                        "9. sor), egyezik; a substr (9. sor) csak masol"),
                            "benne van",
                            std::string("Kiprobalt kezdopoziciok: 5, osszehasonlitasok: 2 (ebbol 2 "
                                        "a konyvtarban), legfeljebb (n - m + 1) * m = 10"),
                            "", kFirstPositionDiffers,
                            std::string("Az i = 0 kezdopozicion a tankonyvi kereses 1 "
                                        "osszehasonlitas utan elterest talal, ez a kod 0 utan "
                                        "elterest talal."),
                            "A tankonyvi kereses valasza: benne van (az i = 4 kezdopozicion).", "",
                            std::string("A konyvtar 2 osszehasonlitast vegzett a kod helyett (== "
                                        "vagy != (9. sor)): ezeket abbol szamoltam, amit a "
                                        "hivasok kaptak, egyenkent nem latszanak."),
                            "A substr (9. sor) csak masol, nem hasonlit ossze."}),
                 "", 0, Resz::Egesz, "-t"},
        // s.find(p, i) == i: find tries every place from i on, each up to
        // its first differing byte, until the word is there.
        SlipCase{
            "LibraryFindFromI", "lepesenkent_find", "almafa\nfa\n",
            Header("almafa", "fa", 4) +
                Lines(
                    {std::string(
                         "i = 0: a konyvtar 6 osszehasonlitast vegez (find, 9. sor), nem egyezik"),
                     std::string(
                         "i = 1: a konyvtar 5 osszehasonlitast vegez (find, 9. sor), nem egyezik"),
                     std::string(
                         "i = 2: a konyvtar 4 osszehasonlitast vegez (find, 9. sor), nem egyezik"),
                     std::string(
                         "i = 3: a konyvtar 3 osszehasonlitast vegez (find, 9. sor), nem egyezik"),
                     std::string(
                         "i = 4: a konyvtar 2 osszehasonlitast vegez (find, 9. sor), egyezik"),
                     "benne van",
                     std::string("Kiprobalt kezdopoziciok: 5, osszehasonlitasok: 20 (ebbol "
                                 "20 a konyvtarban), legfeljebb (n - m + 1) * m = 10"),
                     "", kFirstPositionDiffers,
                     std::string("Az i = 0 kezdopozicion a tankonyvi kereses 1 "
                                 "osszehasonlitas utan elterest talal, ez a kod 6 utan "
                                 "elterest talal."),
                     "A tankonyvi kereses valasza: benne van (az i = 4 kezdopozicion).", "",
                     std::string("A konyvtar 20 osszehasonlitast vegzett a kod helyett "
                                 "(find (9. sor)): ezeket abbol szamoltam, amit a hivasok "
                                 "kaptak, egyenkent nem latszanak.")}),
            "", 0, Resz::Egesz, "-t"},
        // strncmp given the text's length: it goes on to the word's closing
        // null, and stops there, one comparison past the textbook's.
        SlipCase{
            "StrncmpToTheClosingNull", "lepesenkent_strncmp_hossz", "almafa\nfa\n",
            Lines({std::string(
                       "i = 4: a konyvtar 3 osszehasonlitast vegez (strncmp, 10. sor), egyezik"),
                   "benne van",
                   std::string("Kiprobalt kezdopoziciok: 5, osszehasonlitasok: 7 (ebbol 7 a "
                               "konyvtarban), legfeljebb (n - m + 1) * m = 10"),
                   "", "Ez nem a tankonyvi kereses: az 5. kiprobalt kezdopozicion mashogy jar el.",
                   std::string("Az i = 4 kezdopozicion a tankonyvi kereses 2 osszehasonlitas utan "
                               "egyezest talal, ez a kod 3 utan egyezest talal."),
                   "A tankonyvi kereses valasza: benne van (az i = 4 kezdopozicion).", "",
                   std::string("A konyvtar 7 osszehasonlitast vegzett a kod helyett (strncmp (10. "
                               "sor)): ezeket abbol szamoltam, amit a hivasok kaptak, egyenkent "
                               "nem latszanak."),
                   std::string("Amit a kod a data vagy c_str (10. sor) utjan olvas, "
                               "azt ugyanabban a sorban a konyvtar hasonlitja ossze: ezek fent "
                               "szamolva vannak.")}),
            "", 0, Resz::Vege, "-t"},
        // Both strings read through c_str(): each call is seen, and its
        // answer, but not one comparison; nothing is held against it, and
        // no count of comparisons is made up.
        SlipCase{"ReadsThroughPointers", "lepesenkent_c_str", "almafa\nfa\n",
                 Header("almafa", "fa", 4) +
                     Lines({"i = 0: az osszehasonlitasok nem latszanak, nem egyezik",
                            "i = 1: az osszehasonlitasok nem latszanak, nem egyezik",
                            "i = 2: az osszehasonlitasok nem latszanak, nem egyezik",
                            "i = 3: az osszehasonlitasok nem latszanak, nem egyezik",
                            "i = 4: az osszehasonlitasok nem latszanak, egyezik", "benne van",
                            std::string("Kiprobalt kezdopoziciok: 5, osszehasonlitasok: nem "
                                        "latszanak, legfeljebb (n - m + 1) * m = 10"),
                            "",
                            std::string("A kod nemcsak s[...]-vel es p[...]-vel olvas ("
                                        "data vagy c_str (9. sor), data vagy c_str "
                                        "(10. sor)): ezeket az olvasasokat nem latom.")}),
                 "", 0, Resz::Egesz, "-t"},
        // The same past the positions kept one by one: the positions left
        // out give no count of comparisons either.
        SlipCase{"ReadsThroughPointersLate", "lepesenkent_c_str", std::string(40, 'x') + "fa\nfa\n",
                 Lines({std::string("... i = 30 .. 39: meg 10 kezdopozicio, az osszehasonlitasok "
                                    "nem latszanak"),
                        "i = 40: az osszehasonlitasok nem latszanak, egyezik", "benne van",
                        std::string("Kiprobalt kezdopoziciok: 41, osszehasonlitasok: nem "
                                    "latszanak, legfeljebb (n - m + 1) * m = 82"),
                        "",
                        std::string("A kod nemcsak s[...]-vel es p[...]-vel olvas ("
                                    "data vagy c_str (9. sor), data vagy c_str "
                                    "(10. sor)): ezeket az olvasasokat nem latom.")}),
                 "", 0, Resz::Vege, "-t"},
        // j from Feladat by reference, never set back: each call is seen,
        // the one at i = 1 comparing nothing and answering true.
        SlipCase{"JByReference", "lepesenkent_j_parameter", "aaab\naab\n",
                 kHeader +
                     Lines({"i = 0: 3 osszehasonlitas, elteres: s[2] = 'a', p[2] = 'b'",
                            "i = 1: 0 osszehasonlitas, egyezik", "benne van", Counts(2, 3, 6), "",
                            std::string("Ez nem a tankonyvi kereses: a 2. kiprobalt "
                                        "kezdopozicion mashogy jar el."),
                            std::string("Az i = 1 kezdopozicion a tankonyvi kereses 3 "
                                        "osszehasonlitas utan egyezest talal, ez a kod 0 "
                                        "utan egyezest talal."),
                            kTextbookFindsAt1}),
                 "", 0, Resz::Egesz, "-t"},
        // tolower: the code calls equal what the bytes do not; said.
        SlipCase{"ComparesOtherwiseThanBytes", "lepesenkent_tolower", "xALMA\nalma\n",
                 Header("xALMA", "alma", 1) +
                     Lines({"i = 0: 1 osszehasonlitas, elteres: s[0] = 'x', p[0] = 'a'",
                            std::string(
                                "i = 1: 4 osszehasonlitas, egyezik; a kod egyezonek veszi, pedig a "
                                "bajtok kulonboznek: s[1] = 'A', p[0] = 'a'")}),
                 "", 0, Resz::Eleje, "-t"},
        // Egyezik with the position last: calls not seen, comparisons are.
        SlipCase{
            "CallsNotSeen", "lepesenkent_parameter_sorrend", "almafa\nfa\n",
            Lines({std::string(
                       "Az Egyezik hivasait nem tudom kulon kovetni (src/main.cpp, 32. sor): a "
                       "kezdopoziciokat az osszehasonlitasokbol szamolom."),
                   "", "Szoveg (s): \"almafa\", n = 6"}),
            "", 0, Resz::Eleje, "-t"},
        // The same on an empty word: nothing is compared, so no position is
        // seen, and none is said to be left out.
        SlipCase{"CallsNotSeenEmptyWord", "lepesenkent_parameter_sorrend", "abc\n\n",
                 Lines({std::string("Az Egyezik hivasait nem tudom kulon kovetni (src/main.cpp, "
                                    "32. sor): a kezdopoziciokat az osszehasonlitasokbol "
                                    "szamolom."),
                        "", "Szoveg (s): \"abc\", n = 3", "Szo (p):    \"\", m = 0",
                        "Kezdopoziciok: i = 0 .. n - m = 3", "Jelek: = egyezo, x eltero bajt", "",
                        "benne van",
                        std::string("Kiprobalt kezdopoziciok: nem latszanak, osszehasonlitasok: "
                                    "0, legfeljebb (n - m + 1) * m = 0")}),
                 "", 0, Resz::Egesz, "-t"},
        // The text walked with an iterator, the word with a range-for, or
        // both left to std::equal: the recording string's iterators read by
        // index, so each is the textbook scan, read by read.
        SlipCase{"IteratorWalksTheText", "lepesenkent_bejaro", "almafa\nfa\n", kAlmafaTextbook, "",
                 0, Resz::Egesz, "-t"},
        SlipCase{"RangeForOverTheWord", "lepesenkent_tartomany", "almafa\nfa\n", kAlmafaTextbook,
                 "", 0, Resz::Egesz, "-t"},
        SlipCase{"StdEqualOverIterators", "lepesenkent_std_equal", "almafa\nfa\n", kAlmafaTextbook,
                 "", 0, Resz::Egesz, "-t"},
        // Past the positions kept in full, the iterator's reads are taken fast.
        SlipCase{"StdEqualOverIteratorsLate", "lepesenkent_std_equal",
                 std::string(40, 'b') + "aab\naab\n",
                 Lines({"... i = 30 .. 39: meg 10 kezdopozicio, 10 osszehasonlitas",
                        "i = 40: 3 osszehasonlitas, egyezik", "benne van", Counts(41, 43, 123)}),
                 "", 0, Resz::Vege, "-t"},
        // front() of the empty word: p[0] is its closing null, but front()
        // has no character to give; undefined, and said so with its line.
        SlipCase{
            "FrontOfTheEmptyWord", "lepesenkent_elso_betu_front", "alma\n\n",
            Header("alma", "", 4) +
                Lines(
                    {std::string(
                         "i = 0 (hivas nelkul): 1 osszehasonlitas, elteres: s[0] = 'a', p[0] = (a "
                         "szon kivul)"),
                     std::string(
                         "i = 1 (hivas nelkul): 1 osszehasonlitas, elteres: s[1] = 'l', p[0] = (a "
                         "szon kivul)"),
                     std::string(
                         "i = 2 (hivas nelkul): 1 osszehasonlitas, elteres: s[2] = 'm', p[0] = (a "
                         "szon kivul)"),
                     std::string(
                         "i = 3 (hivas nelkul): 1 osszehasonlitas, elteres: s[3] = 'a', p[0] = (a "
                         "szon kivul)"),
                     std::string(
                         "i = 4 (hivas nelkul): 1 osszehasonlitas, nem egyezik; s[4] a szovegen "
                         "kivul"),
                     "i = 4: 0 osszehasonlitas, egyezik",
                     "Valasz itt: benne van (a szokereso mast is irhat, lasd lent)",
                     Counts(5, 5, 0), "", kFirstPositionDiffers,
                     "Az i = 0 kezdopozicion a kod nem az Egyezikkel, hanem maga hasonlit ossze.",
                     "A tankonyvi kereses valasza: benne van (az i = 0 kezdopozicion).", "",
                     std::string("Nem definialt viselkedes: a kod p[0]-t olvasta (32. sor), a "
                                 "szon kivul (hossza 0). Itt 0-nak vettem; a szokereso azt "
                                 "olvassa, ami ott a memoriaban van, igy mast is valaszolhat, "
                                 "vagy le is allhat.")}),
            "", 0, Resz::Egesz, "-t"},
        // Parameters taken as std::string_view: the view records its reads
        // as the string it views, so the trace is the textbook scan's; a part
        // of it compared by the library is named with its line.
        SlipCase{"StringViewParameters", "lepesenkent_nezet", "almafa\nfa\n", kAlmafaTextbook, "",
                 0, Resz::Egesz, "-t"},
        SlipCase{"StringViewParametersLate", "lepesenkent_nezet",
                 std::string(40, 'b') + "aab\naab\n",
                 Lines({"... i = 30 .. 39: meg 10 kezdopozicio, 10 osszehasonlitas",
                        "i = 40: 3 osszehasonlitas, egyezik", "benne van", Counts(41, 43, 123)}),
                 "", 0, Resz::Vege, "-t"},
        SlipCase{
            "StringViewPartComparedByTheLibrary", "lepesenkent_nezet_substr", "almafa\nfa\n",
            Lines({"i = 4: a konyvtar 2 osszehasonlitast vegez (== vagy !=, 13. sor), egyezik",
                   "benne van",
                   std::string("Kiprobalt kezdopoziciok: 5, osszehasonlitasok: 6 (ebbol 6 a "
                               "konyvtarban), legfeljebb (n - m + 1) * m = 10"),
                   "",
                   std::string("A konyvtar 6 osszehasonlitast vegzett a kod helyett (== vagy != "
                               "(13. sor)): ezeket abbol szamoltam, amit a hivasok kaptak, "
                               "egyenkent nem latszanak.")}),
            "", 0, Resz::Vege, "-t"},
        // A pointer of the learner's own into the text: the reads cannot be
        // seen; the answer is the code's.
        SlipCase{
            "ReadsNotSeen", "lepesenkent_mutato", "almafa\nfa\n",
            Lines({std::string(
                       "Ennek a kodnak az olvasasait nem tudom kovetni (src/main.cpp, 11. sor): a "
                       "valaszt a program irja ki, a lepesei nem latszanak."),
                   "", "Szoveg (s): \"almafa\", n = 6", "Szo (p):    \"fa\", m = 2",
                   "Kezdopoziciok: i = 0 .. n - m = 4", "Jelek: = egyezo, x eltero bajt", "",
                   "benne van",
                   std::string("Kiprobalt kezdopoziciok es osszehasonlitasok: nem latszanak, "
                               "legfeljebb (n - m "
                               "+ 1) * m = 10")}),
            "", 0, Resz::Egesz, "-t"},
        // A Feladat of three parameters: main calls it as it is, and that
        // search is the trace.
        SlipCase{"FeladatOfAnotherShape", "lepesenkent_harom_parameter", "xfa\nfa\n",
                 Header("xfa", "fa", 1) +
                     Lines({"i = 0: 1 osszehasonlitas, elteres: s[0] = 'x', p[0] = 'f'",
                            "i = 1: 2 osszehasonlitas, egyezik", "benne van", Counts(2, 3, 4)}),
                 "", 0, Resz::Egesz, "-t"},
        // Feladat gives the position, or -1, and main tests it with >= 0: the
        // verdict is what main prints, at position 0 and where nothing is found
        // alike, never Feladat's result taken as a bool.
        SlipCase{"PositionZeroFound", "lepesenkent_pozicio", "abc\nab\n",
                 Header("abc", "ab", 1) +
                     Lines({"i = 0: 2 osszehasonlitas, egyezik", "benne van", Counts(1, 2, 4)}),
                 "", 0, Resz::Egesz, "-t"},
        SlipCase{"PositionNotFound", "lepesenkent_pozicio", "abc\nx\n",
                 Header("abc", "x", 2) +
                     Lines({"i = 0: 1 osszehasonlitas, elteres: s[0] = 'a', p[0] = 'x'",
                            "i = 1: 1 osszehasonlitas, elteres: s[1] = 'b', p[0] = 'x'",
                            "i = 2: 1 osszehasonlitas, elteres: s[2] = 'c', p[0] = 'x'",
                            "Nincs benne", Counts(3, 3, 3)}),
                 "", 0, Resz::Egesz, "-t"},
        // main calls Feladat twice: the trace is the first call's, and that
        // is said; where it writes to the error output and calls exit(3),
        // all of it is shown apart from the trace, and the companion goes on.
        SlipCase{"FeladatCalledTwice", "lepesenkent_ketszer", "abc\nab\n",
                 Header("abc", "ab", 1) +
                     Lines({"i = 0: 2 osszehasonlitas, egyezik",
                            std::string("A main 2 alkalommal hivta meg a Feladatot; itt az 1. "
                                        "hivas lepesei latszanak."),
                            "", "benne van", Counts(1, 2, 4)}),
                 "", 0, Resz::Egesz, "-t"},
        // Its second call never ends, though the first, traced, did: the
        // companion stops it all the same, and says in which call.
        SlipCase{"SecondCallNeverEnds", "lepesenkent_ugras", "abcd\ncd\n",
                 Header("abcd", "cd", 2) +
                     Lines({"i = 0: 1 osszehasonlitas, elteres: s[0] = 'a', p[0] = 'c'",
                            "i = 1: 1 osszehasonlitas, elteres: s[1] = 'b', p[0] = 'c'",
                            "i = 2: 2 osszehasonlitas, egyezik", "",
                            "A program kimenete:", "  benne van", "  Az x betu: "}),
                 Line("A keresest megallitottam: a main 2. Feladat-hivasaban (ezt nem mutatom "
                      "lepesenkent) a Feladat mar 6 alkalommal hivta meg az Egyeziket, tobbszor, "
                      "mint ahany kezdopozicio lehet: vegtelen ciklus? No az i?"),
                 1, Resz::Egesz, "-t"},
        // main hands Feladat the word first: the steps still call the file's
        // first line s, and that is said, since Feladat sees them the other
        // way round.
        SlipCase{
            "FeladatGivenTheWordFirst", "lepesenkent_feladat_csere", "b\nabc\n",
            Lines({"Szoveg (s): \"b\", n = 1", "Szo (p):    \"abc\", m = 3",
                   "Kezdopoziciok: nincs, a szo hosszabb a szovegnel (n - m = -2)",
                   "Jelek: = egyezo, x eltero bajt", "",
                   "i = 0: 1 osszehasonlitas, elteres: s[0] = 'b', p[0] = 'a'",
                   "i = 1: 1 osszehasonlitas, egyezik",
                   std::string("A main elobb a szot, aztan a szoveget adta at a Feladatnak, "
                               "forditott sorrendben. A lepesekben s megis a szoveg (a t2.txt 1. "
                               "sora), p a szo (a 2. sora)."),
                   "", "benne van"}),
            "", 0, Resz::Eleje, "-t"},
        SlipCase{"ErrorOutputAndExit", "lepesenkent_ketszer", "abc\nx\n",
                 Header("abc", "x", 2) +
                     Lines({"i = 0: 1 osszehasonlitas, elteres: s[0] = 'a', p[0] = 'x'",
                            "i = 1: 1 osszehasonlitas, elteres: s[1] = 'b', p[0] = 'x'",
                            "i = 2: 1 osszehasonlitas, elteres: s[2] = 'c', p[0] = 'x'",
                            "A program kimenete:", "  Nincs benne",
                            "A program hibakimenete:", "  nem talaltam",
                            "A program kilepesi kodja: 3.", "", "Nincs benne", Counts(3, 3, 3)}),
                 "", 0, Resz::Egesz, "-t"},
        // A debug line in Egyezik: what it prints is the program's output,
        // below the trace and apart from it, the verdict its last line. Its
        // reads for printing are not comparisons: the counts are the code's.
        SlipCase{"DebugLineInEgyezik", "lepesenkent_kiiras", "aaab\naab\n",
                 kTextbookCompactSteps +
                     Lines({"A program kimenete:", "  a a", "  a a", "  a b", "  a a", "  a a",
                            "  b b", "  benne van", "", "benne van", kCounts62}),
                 "", 0, Resz::Egesz, "-t"},
        // The same past the positions kept in full, where calls are taken fast.
        SlipCase{"DebugLineInEgyezikLate", "lepesenkent_kiiras",
                 std::string(40, 'b') + "aab\naab\n",
                 Lines({"  b b", "  benne van", "", "benne van", Counts(41, 43, 123)}), "", 0,
                 Resz::Vege, "-t"},
        // A copy printed, then compared with the other: still a comparison.
        SlipCase{"PrintedCopyCompared", "lepesenkent_kiiras_masolat", "aaab\naab\n",
                 kTextbookCompactSteps +
                     Lines({"A program kimenete:", "  a", "  a", "  a", "  a", "  a", "  b",
                            "  benne van", "", "benne van", kCounts62}),
                 "", 0, Resz::Egesz, "-t"},
        // Both copies printed before they are compared: the reads cannot
        // tell it from a debug line, and the companion says so at the line
        // instead of counting, or holding it against the textbook.
        SlipCase{"PrintedCopiesCannotBeTold", "lepesenkent_kiiras_bizonytalan", "aaab\naab\n",
                 kHeader + Lines({"i = 0: 0 osszehasonlitas, nem egyezik",
                                  "i = 1: 0 osszehasonlitas, egyezik", "A program kimenete:",
                                  "  a a", "  a a", "  a b", "  a a", "  a a", "  b b",
                                  "  benne van", "", "benne van", Counts(2, 0, 6), "",
                                  std::string("A kod kiirja, amit olvas (17. sor), es nem latom, "
                                              "hogy a kiirt karaktereket ossze is hasonlitja-e: "
                                              "ezeket nem szamoltam osszehasonlitasnak, es a "
                                              "tankonyvi keresessel sem vetem ossze.")}),
                 "", 0, Resz::Egesz, "-t"},
        // The last letter checked first with back(): a read of p[m - 1] on
        // its line, so the counts are the code's, one a position where the
        // last letters differ.
        SlipCase{
            "LastLetterFirst", "lepesenkent_utolso_betu", "aaaaab\naab\n",
            Header("aaaaab", "aab", 3) +
                Lines({"i = 0: 1 osszehasonlitas, elteres: s[2] = 'a', p[2] = 'b'",
                       "i = 1: 1 osszehasonlitas, elteres: s[3] = 'a', p[2] = 'b'",
                       "i = 2: 1 osszehasonlitas, elteres: s[4] = 'a', p[2] = 'b'",
                       "i = 3: 4 osszehasonlitas, egyezik", "benne van", Counts(4, 7, 12), "",
                       kFirstPositionDiffers,
                       std::string("Az i = 0 kezdopozicion az 1. osszehasonlitas a tankonyvben "
                                   "s[0] es p[0], ennel a kodnal s[2] es p[2]."),
                       std::string("Az i = 0 kezdopozicion a tankonyvi kereses 3 osszehasonlitas "
                                   "utan elterest talal, ez a kod 1 utan elterest talal."),
                       "A tankonyvi kereses valasza: benne van (az i = 3 kezdopozicion)."}),
            "", 0, Resz::Egesz, "-t"},
        // The empty word has no last letter: back() reads before it, which is
        // undefined, and said as any other read outside a string.
        SlipCase{
            "BackOfTheEmptyWord", "lepesenkent_utolso_betu", "alma\n\n",
            Header("alma", "", 4) +
                Lines({"i = 0: 1 osszehasonlitas, egyezik; s[-1] a szovegen kivul",
                       "Valasz itt: benne van (a szokereso mast is irhat, lasd lent)",
                       Counts(1, 1, 0), "", kFirstPositionDiffers,
                       std::string("Az i = 0 kezdopozicion a tankonyvi kereses 0 osszehasonlitas "
                                   "utan egyezest talal, ez a kod 1 utan egyezest talal."),
                       "A tankonyvi kereses valasza: benne van (az i = 0 kezdopozicion).", "",
                       std::string("Nem definialt viselkedes: a kod p[-1]-et olvasta (14. sor), a "
                                   "szon kivul (hossza 0). Itt 0-nak vettem; a szokereso azt "
                                   "olvassa, ami ott a memoriaban van, igy mast is valaszolhat, "
                                   "vagy le is allhat.")}),
            "", 0, Resz::Egesz, "-t"},
        // printf and puts: the program's output as cout's is, in its order,
        // and the verdict its last line.
        SlipCase{"PrintfFound", "lepesenkent_printf", "aaab\naab\n",
                 kHeader + Lines({"i = 0: 3 osszehasonlitas, elteres: s[2] = 'a', p[2] = 'b'",
                                  "i = 1: 3 osszehasonlitas, egyezik", "A program kimenete:",
                                  "  i = 0", "  i = 1", "  benne van", "", "benne van", kCounts62}),
                 "", 0, Resz::Egesz, "-t"},
        SlipCase{"PutsNotFound", "lepesenkent_printf", "aaaa\naab\n",
                 kHeaderAaaa + Lines({"i = 0: 3 osszehasonlitas, elteres: s[2] = 'a', p[2] = 'b'",
                                      "i = 1: 3 osszehasonlitas, elteres: s[3] = 'a', p[2] = 'b'",
                                      "A program kimenete:", "  i = 0", "  i = 1", "  Nincs benne",
                                      "", "Nincs benne", kCounts62}),
                 "", 0, Resz::Egesz, "-t"}),
    teszt::CaseName());

INSTANTIATE_TEST_SUITE_P(
    Slips, LearnerSlipTest,
    testing::Values(
        // main answers "igen": that is its output, and no verdict is made up
        // for it, from Feladat or the textbook.
        SlipCase{"NoVerdictPrinted", "lepesenkent_igen", "aaab\naab\n",
                 kHeader +
                     Lines({"i = 0: 3 osszehasonlitas, elteres: s[2] = 'a', p[2] = 'b'",
                            "i = 1: 3 osszehasonlitas, egyezik", "A program kimenete:", "  igen",
                            "", "Valasz: nincs, a program nem irta ki (benne van / Nincs benne)",
                            kCounts62}),
                 "", 0, Resz::Egesz, "-t"},
        // So does the console beside the page it writes.
        SlipCase{"NoVerdictPrintedBesideThePage", "lepesenkent_igen", "aaab\naab\n",
                 Lines({"A program kimenete:", "  igen", "",
                        "Valasz: nincs, a program nem irta ki (benne van / Nincs benne)"}) +
                     "Kesz a lepesek.html, nyisd meg egy bongeszoben: ",
                 "", 0, Resz::Eleje, "--html"},
        // l = s[i] == p[j]: each position compares one character of the text
        // with every character of the word.
        SlipCase{"TextIndexWithoutJ", "lepesenkent_s_i", "aaab\naab\n",
                 kHeader + Lines({"i = 0: 3 osszehasonlitas, elteres: s[0] = 'a', p[2] = 'b'",
                                  "  s: aaab", "  p: aab", "     s[0]==p[0] s[0]==p[1] s[0]!=p[2]",
                                  "i = 1: 3 osszehasonlitas, elteres: s[1] = 'a', p[2] = 'b'",
                                  "  s: aaab", "  p:  aab", "     s[1]==p[0] s[1]==p[1] s[1]!=p[2]",
                                  "Nincs benne", kCounts62, "", kFirstPositionDiffers,
                                  kSecondPairDiffers, kTextbookFindsAt1}),
                 "", 0},
        // while (!l && i < n - m): the last position is never tried.
        SlipCase{"BoundOneShort", "lepesenkent_korlat", "aaab\naab\n",
                 kHeader + Lines(kPosition0) +
                     Lines({"Nincs benne", Counts(1, 3, 6), "", kPosition1NeverTried,
                            kTextbookFindsAt1}),
                 "", 0},
        // while (l && j < m - 1): Egyezik stops one comparison early, and
        // takes two equal letters for a match.
        SlipCase{"EgyezikStopsOneEarly", "lepesenkent_korai", "aaab\naab\n",
                 kHeader + Lines({"i = 0: 2 osszehasonlitas, egyezik", "  s: aaab", "  p: aab",
                                  "     ==", "benne van", Counts(1, 2, 6), "",
                                  kFirstPositionDiffers, kMatchTooEarly, kTextbookFindsAt1}),
                 "", 0},
        // while (!l && i <= n - m + 1): one position too many, reading past
        // the text, which is said and shown.
        SlipCase{
            "BoundOneLong", "lepesenkent_tulfut", "aaaa\naab\n",
            kHeaderAaaa +
                Lines({"i = 0: 3 osszehasonlitas, elteres: s[2] = 'a', p[2] = 'b'", "  s: aaaa",
                       "  p: aab", "     ==x",
                       "i = 1: 3 osszehasonlitas, elteres: s[3] = 'a', p[2] = 'b'", "  s: aaaa",
                       "  p:  aab", "      ==x", kPastTheText, "  s: aaaa", "  p:   aab",
                       "     s[2]==p[0] s[3]==p[1] s[4]!=p[2]", "Nincs benne", Counts(3, 9, 6), "",
                       kPosition2Extra, "A tankonyvi kereses valasza: Nincs benne."}),
            "", 0},
        // i += 0 for ++i: Feladat never moves on; the companion stops it.
        SlipCase{"FeladatNeverMovesOn", "lepesenkent_helyben", "aaab\naab\n",
                 kHeader + SixTimesPosition0(), Line(kFeladatStopped), 1},
        // j += 0 for ++j, at a position past those recorded read by read:
        // Egyezik compares its first letters for ever, and is stopped too.
        // The positions before it are shown as far as they are kept.
        SlipCase{"EgyezikNeverMovesOnLate", "lepesenkent_j_helyben",
                 std::string(40, 'b') + "aab\naab\n",
                 Lines({"Szoveg (s): \"" + std::string(40, 'b') + "aab\", n = 43",
                        "Szo (p):    \"aab\", m = 3", "Kezdopoziciok: i = 0 .. n - m = 40",
                        "Jelek: = egyezo, x eltero bajt", "",
                        "i = 0: 1 osszehasonlitas, elteres: s[0] = 'b', p[0] = 'a'"}),
                 Line(kEgyezikStopped), 1, Resz::Eleje},
        // The same slip as EgyezikStopsOneEarly, first met at a position
        // past those recorded read by read: found there all the same.
        SlipCase{"EgyezikStopsOneEarlyLate", "lepesenkent_korai",
                 std::string(40, 'b') + "aab\naab\n",
                 Lines({"benne van", Counts(41, 42, 123), "", kPosition41Differs, kMatchAfterTwo,
                        kTextbookFindsAt40}),
                 "", 0, Resz::Vege},
        // The bound one long on a text long enough that the extra position
        // comes past those recorded read by read.
        SlipCase{"BoundOneLongLate", "lepesenkent_tulfut", std::string(40, 'a') + "\naab\n",
                 Lines({"Nincs benne", Counts(39, 117, 114), "", kPosition38Extra,
                        "A tankonyvi kereses valasza: Nincs benne."}),
                 "", 0, Resz::Vege}),
    teszt::CaseName());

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
        EXPECT_NE(("\n" + got.out).find("\n" + line + "\n"), std::string::npos)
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
