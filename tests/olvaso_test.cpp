// The reader of a learner's code: its tokens give the source back byte for
// byte, its map finds the functions and loops, and the copy renames only
// what it must, never inside a literal or a comment.
#include "olvaso/masolat.h"
#include "olvaso/terkep.h"
#include "olvaso/tokenek.h"
#include "segito.h"
#include "utak.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using olvaso::Fajta;

// Joins the text of all tokens, blanks included, in their order. The result equals the source just
// when the tokens cover it without a gap, an overlap or a swap. A token's text is looked up in
// kod, so the string must be the one that was tokenized.
std::string Osszerak(const std::string& kod)
{
    std::string ki;
    for (const olvaso::Token& t : olvaso::Tokenek(kod)) {
        ki += olvaso::Szovege(kod, t);
    }
    return ki;
}

// Gives a one-letter mark for a token's kind, to keep the expected lists short. The switch has no
// default, so a compiler that checks enum switches can report a kind added later.
const char* Jele(Fajta f)
{
    switch (f) {
    case Fajta::Megjegyzes:
        return "m";
    case Fajta::Elofeldolgozo:
        return "e";
    case Fajta::Azonosito:
        return "a";
    case Fajta::Szam:
        return "n";
    case Fajta::Szoveg:
        return "s";
    case Fajta::Karakter:
        return "c";
    case Fajta::Irasjel:
        return "j";
    // Blanks have no mark and fall through to the empty string below. Kodtokenek filters them out
    // before it asks.
    case Fajta::Ures:
        break;
    }
    return "";
}

// The tokens but blanks as kind:text, so a test reads what the tokenizer saw.
std::vector<std::string> Kodtokenek(const std::string& kod)
{
    std::vector<std::string> ki;
    for (const olvaso::Token& t : olvaso::Tokenek(kod)) {
        if (t.fajta != Fajta::Ures) {
            ki.push_back(std::string(Jele(t.fajta)) + ":" + std::string(olvaso::Szovege(kod, t)));
        }
    }
    return ki;
}

// One source text and the marked tokens expected from it, in order and without blanks, such as
// "j:<<" for a punctuator.
struct TokenCase {
    const char* name;
    std::string kod;
    std::vector<std::string> tokenek;
};

class TokenTest : public testing::TestWithParam<TokenCase> {};

TEST_P(TokenTest, KindsAndRoundTrip)
{
    const TokenCase& c = GetParam();
    // The two checks cover each other's blind spots. The token list shows a wrong kind or split
    // but leaves blanks out; the joined text shows a lost or doubled byte, even in a blank, but
    // would accept "<<" read as two tokens.
    EXPECT_EQ(Kodtokenek(c.kod), c.tokenek);
    EXPECT_EQ(Osszerak(c.kod), c.kod);
}

// Several rows turn on where a token ends. In the raw string the inner )" does not close it,
// because its delimiter is x and the end is )x". In 1'000'000 the apostrophes separate digits and
// open no character literal, and the sign after p or e belongs to the number. An unclosed quote
// stops before the newline, so x on the next line is still read as code.
INSTANTIATE_TEST_SUITE_P(
    Tokens, TokenTest,
    testing::Values(
        TokenCase{"TextbookLine",
                  "l = s[i + j] == p[j];",
                  {"a:l", "j:=", "a:s", "j:[", "a:i", "j:+", "a:j", "j:]", "j:==", "a:p", "j:[",
                   "a:j", "j:]", "j:;"}},
        // A word the copy renames, inside a literal and a comment: one token each.
        TokenCase{"StringInLiteralAndComment",
                  "cout << \"A string hossza: \"; // string\n/* Feladat ( */",
                  {"a:cout", "j:<<", "s:\"A string hossza: \"", "j:;", "m:// string",
                   "m:/* Feladat ( */"}},
        TokenCase{"EscapedQuotes", "'\\'' \"a\\\"b\" '\"'", {"c:'\\''", "s:\"a\\\"b\"", "c:'\"'"}},
        TokenCase{"RawString",
                  "R\"x(a \"string\" )\" b)x\" u8\"s\" L'c'",
                  {"s:R\"x(a \"string\" )\" b)x\"", "s:u8\"s\"", "c:L'c'"}},
        TokenCase{"DigitSeparatorsAndExponents",
                  "1'000'000 0x1Fp-3 1e+9 .5",
                  {"n:1'000'000", "n:0x1Fp-3", "n:1e+9", "n:.5"}},
        // A directive is one token, its continuation and its string included;
        // a # inside a line is not one.
        TokenCase{"Directives",
                  "#include <string>\n  # define X \\\n  string\nint a; # b",
                  {"e:#include <string>", "e:# define X \\\n  string", "a:int", "a:a", "j:;", "j:#",
                   "a:b"}},
        TokenCase{"LongestOperatorFirst",
                  "a<<=b->*c<=>d::e...",
                  {"a:a", "j:<<=", "a:b", "j:->*", "a:c", "j:<=>", "a:d", "j:::", "a:e", "j:..."}},
        TokenCase{"UnterminatedLiteralEndsAtItsLine", "\"abc\nx", {"s:\"abc", "a:x"}}),
    teszt::CaseName());

TEST(TokenTest, LinesCounted)
{
    const std::string kod = "a\n/* x\ny */ b\n#if 1 \\\n2\nc";
    std::vector<unsigned> sorok;
    for (const olvaso::Token& t : olvaso::Tokenek(kod)) {
        // Kod() has to be false for the comment and the directive, or their lines would join the
        // list too.
        if (t.Kod()) {
            sorok.push_back(t.sor);
        }
    }
    EXPECT_EQ(sorok, (std::vector<unsigned>{1, 3, 6}));
}

TEST(TokenTest, EveryLearnersFileRoundTrips)
{
    for (const char* nev : {"j_parameter", "nezet", "strncmp", "ertek_szerint", "tartomany"}) {
        // Binary mode keeps line endings as they are on disk; text mode may translate them on some
        // platforms, and the test would then not see the file's real bytes.
        std::ifstream be(std::string(teszt::utak::kEsetek) + "/" + nev + "/main.cpp",
                         std::ios::binary);
        const std::string kod{std::istreambuf_iterator<char>(be), std::istreambuf_iterator<char>()};
        // A file that cannot be opened reads as an empty string, which would round-trip trivially
        // and pass. The assertion stops the test at the first such file, and the message names it.
        ASSERT_FALSE(kod.empty()) << nev;
        EXPECT_EQ(Osszerak(kod), kod) << nev;
    }
}

// Tokenizes and analyses in one step and keeps just the map from the result of Elemez. The
// function shares its name with the type olvaso::Terkep, so the type is written with its namespace
// throughout.
olvaso::Terkep Terkep(const std::string& kod)
{
    return olvaso::Elemez(kod, olvaso::Tokenek(kod)).terkep;
}

TEST(TerkepTest, FunctionsAndTheirLoops)
{
    const std::string kod = "#include \"segedfvk.h\"\n"                    // 1
                            "// Egyezik(\n"                                // 2
                            "bool Egyezik(int i, string& s,\n"             // 3
                            "             string& p)\n"                    // 4
                            "{\n"                                          // 5
                            "    int j = 0;\n"                             // 6
                            "    do ++j; while (j < 3);\n"                 // 7
                            "    for (;;) if (j) break; else j++;\n"       // 8
                            "    return s[i + j] == p[j];\n"               // 9
                            "}\n"                                          // 10
                            "bool Feladat(string& s, string& p);\n"        // 11
                            "int main()\n"                                 // 12
                            "{\n"                                          // 13
                            "    auto f = [](int k) { while (k) --k; };\n" // 14
                            "    while (true) {\n"                         // 15
                            "        f(1);\n"                              // 16
                            "    }\n"                                      // 17
                            "}\n";                                         // 18
    const olvaso::Terkep t = Terkep(kod);
    // An assertion and not an expectation, since the lines below index both elements and would
    // read past the end of a shorter vector.
    ASSERT_EQ(t.fuggvenyek.size(), 2U);
    EXPECT_EQ(t.fuggvenyek[0].nev, "Egyezik");
    // The parameter list runs over two lines, which keeps the three positions apart: the function
    // starts on 3, its opening brace is on 5 and its closing brace on 10.
    EXPECT_EQ(t.fuggvenyek[0].elso, 3U);
    EXPECT_EQ(t.fuggvenyek[0].torzs, 5U);
    EXPECT_EQ(t.fuggvenyek[0].utolso, 10U);
    EXPECT_EQ(t.fuggvenyek[1].nev, "main");
    EXPECT_EQ(t.fuggvenyek[1].elso, 12U);
    EXPECT_EQ(t.fuggvenyek[1].utolso, 18U);
    // The do's while is its end, not a loop of its own; the lambda's loop is main's.
    EXPECT_EQ(olvaso::Szovegkent(t), "fuggveny Egyezik 3 5 10\n"
                                     "fuggveny main 12 13 18\n"
                                     "ciklus do 7 7 Egyezik\n"
                                     "ciklus for 8 8 Egyezik\n"
                                     "ciklus while 14 14 main\n"
                                     "ciklus while 15 17 main\n"
                                     "sorok emkkzkkkkzkkzkkkzz\n");
}

TEST(TerkepTest, WhatEachLineHolds)
{
    EXPECT_EQ(Terkep("// a\n\nint x;\n{\n/* b\nc */ int y;\n#if 0\n").sorok, "mukzmke");
}

TEST(TerkepTest, ReadBackAsWritten)
{
    const olvaso::Terkep t = Terkep("int f() { for (;;) {} }\nint main() { return f(); }\n");
    // Compares the written forms, not the maps, so it covers what Szovegkent puts into the text.
    // Writing, reading and writing again must give the same text for functions, a loop and the
    // line letters.
    EXPECT_EQ(olvaso::Szovegkent(olvaso::Beolvas(olvaso::Szovegkent(t))), olvaso::Szovegkent(t));
}

// A source text and the complete text expected from Atiras. Both the renaming tests and the
// watcher tests use it, each with its own flags.
struct AtirasCase {
    const char* name;
    std::string kod;
    std::string atirva;
};

class AtirasTest : public testing::TestWithParam<AtirasCase> {};

TEST_P(AtirasTest, OnlyTheNamesItMust)
{
    // The three flags switch the renamings on. The fifth argument is left at its default here;
    // FigyeloTest passes it to get the watchers.
    EXPECT_EQ(olvaso::Atiras(GetParam().kod, true, true, true), GetParam().atirva);
}

// In the first row the declaration and the definition of Egyezik become EredetiEgyezik, but the
// calls, even the one in its own body, still look up the plain name. A std:: qualifier is replaced
// together with its type, so std::string a becomes KovetettSzoveg a, while my::string and the
// member x.string are other names and stay. Where the using-declaration goes, a space and its
// newline remain, so later lines keep their numbers.
INSTANTIATE_TEST_SUITE_P(
    Copies, AtirasTest,
    testing::Values(
        // Declared at namespace scope: renamed; called, also by itself: not.
        AtirasCase{"DeclaredNotCalled",
                   "bool Egyezik(int i, string& s);\nbool Egyezik(int i, string& s)\n"
                   "{ return i > 0 && Egyezik(i - 1, s); }\n"
                   "bool Feladat(string& s) { return Egyezik(0, s); }",
                   "bool EredetiEgyezik(int i, KovetettSzoveg& s);\nbool EredetiEgyezik(int i, "
                   "KovetettSzoveg& s)\n{ return i > 0 && Egyezik(i - 1, s); }\n"
                   "bool EredetiFeladat(KovetettSzoveg& s) { return Egyezik(0, s); }"},
        // A literal and a comment keep every byte.
        AtirasCase{"LiteralsAndCommentsKept",
                   "// string Feladat (\ncout << \"A string hossza: \" << 'string'[0];\n"
                   "const char* t = R\"(std::string strncmp()\";",
                   "// string Feladat (\ncout << \"A string hossza: \" << 'string'[0];\n"
                   "const char* t = R\"(std::string strncmp()\";"},
        AtirasCase{"QualifiedTypes",
                   "std::string a; ::std::string_view b; std::string::size_type c; x.string d;",
                   "KovetettSzoveg a; KovetettNezet b; KovetettSzoveg::size_type c; x.string d;"},
        // The using-declaration goes, the lines stay.
        AtirasCase{"UsingDeclarationDropped", "using std::string;\nusing std::cout;\nstring s;",
                   " \nusing std::cout;\nKovetettSzoveg s;"},
        AtirasCase{"OtherScopesStay", "my::string a; b->string; c::strncmp(x);",
                   "my::string a; b->string; c::strncmp(x);"},
        AtirasCase{"CComparisons", "std::strncmp(a, b, 1); ::memcmp(a, b, 2); strncmp (a, b, 3);",
                   "kovetett_strncmp(a, b, 1); kovetett_memcmp(a, b, 2); kovetett_strncmp (a, b, "
                   "3);"},
        // #include <string> is a directive: untouched.
        AtirasCase{"HeaderNamesKept", "#include <string>\n#include <string_view>\nstring s;",
                   "#include <string>\n#include <string_view>\nKovetettSzoveg s;"},
        // A call at namespace scope (an initializer) is a call.
        AtirasCase{"CallInAnInitializer", "bool x = Feladat(a, b);\nint (*f)() = &Egyezik;",
                   "bool x = Feladat(a, b);\nint (*f)() = &Egyezik;"}),
    teszt::CaseName());

// The watchers of the code's variables: after a declaration that gives a
// value, at a body's brace for parameters and a for's variable, on the same
// line; never for what has no value yet, a function's declaration, a
// string, or anything outside a function.
class FigyeloTest : public testing::TestWithParam<AtirasCase> {};

TEST_P(FigyeloTest, WatchesWhatHoldsAValue)
{
    // With the three renaming flags off, names and types such as Egyezik and string& stay as
    // written, and the added statements are the sole difference from the source.
    EXPECT_EQ(olvaso::Atiras(GetParam().kod, false, false, false, true), GetParam().atirva);
}

// Builds the statement expected for one variable. W("F", "l") gives auto kovetett_figyelt_l =
// kovetes::Figyel("F", "l", l); with a space in front and no newline, so the line count does not
// change. The variable's name is part of the watcher's, which keeps watchers in one scope from
// clashing.
std::string W(const char* fuggveny, const char* nev)
{
    // The first piece is made a std::string because two C strings cannot be added with +.
    return std::string(" auto kovetett_figyelt_") + nev + " = kovetes::Figyel(\"" + fuggveny +
           "\", \"" + nev + "\", " + nev + ");";
}

// In int i = 0, k, j{1}; the watchers for i and j follow the semicolon, since one put between the
// declarators would break the statement, and k gets none. A for's variable is watched just inside
// the body's brace; without a brace there is no place for the statement, and the text stays as it
// was. The lambda's local b is reported under F, the function around it, and its parameter a is
// not watched.
INSTANTIATE_TEST_SUITE_P(
    Watchers, FigyeloTest,
    testing::Values(
        AtirasCase{"LocalsAfterTheirStatement",
                   "bool F()\n{\n    bool l = true;\n    const int m = g(a, b);\n}",
                   "bool F()\n{\n    bool l = true;" + W("F", "l") +
                       "\n    const int m = g(a, b);" + W("F", "m") + "\n}"},
        AtirasCase{"EachDeclaratorWithAValue", "void F() { int i = 0, k, j{1}; }",
                   "void F() { int i = 0, k, j{1};" + W("F", "i") + W("F", "j") + " }"},
        AtirasCase{"ParametersAtTheBrace", "bool Egyezik(int i, string& s, std::size_t& j)\n{\n}",
                   "bool Egyezik(int i, string& s, std::size_t& j)\n{" + W("Egyezik", "i") +
                       W("Egyezik", "j") + "\n}"},
        AtirasCase{"ForVariableInItsBody", "void F() { for (int i = 0; i < n; ++i) { g(); } }",
                   "void F() { for (int i = 0; i < n; ++i) {" + W("F", "i") + " g(); } }"},
        AtirasCase{"RangeForVariable", "void F() { for (char c : s) { g(c); } }",
                   "void F() { for (char c : s) {" + W("F", "c") + " g(c); } }"},
        AtirasCase{"UnbracedForBodyNotWatched", "void F() { for (int i = 0; i < n; ++i) g(); }",
                   "void F() { for (int i = 0; i < n; ++i) g(); }"},
        AtirasCase{"StaticLocal", "void F() { static int j = 0; }",
                   "void F() { static int j = 0;" + W("F", "j") + " }"},
        AtirasCase{"NamespaceScopeAndStringsLeft",
                   "int g = 1;\nvoid F() { string s = \"int x = 1;\"; int h(int); }",
                   "int g = 1;\nvoid F() { string s = \"int x = 1;\"; int h(int); }"},
        AtirasCase{"AutoLeftToItsType", "void F() { auto k = s.size(); }",
                   "void F() { auto k = s.size();" + W("F", "k") + " }"},
        AtirasCase{"LambdaBodyIsItsFunctions", "void F() { auto f = [](int a) { int b = a; }; }",
                   "void F() { auto f = [](int a) { int b = a;" + W("F", "b") + " };" +
                       W("F", "f") + " }"}),
    teszt::CaseName());

TEST(MasolatTest, LinesKeptAndWaysTold)
{
    const std::string kod = "bool Egyezik(int i, string& s, string& p);\nint main() {}\n";
    const std::string teljes = olvaso::Masolat(kod, "src/main.cpp", olvaso::Mod::Teljes, 0);
    EXPECT_NE(teljes.find("#include \"rogzites/egyezik_hivas.h\"\n#line 1 \"src/main.cpp\"\n"
                          "bool EredetiEgyezik(int i, KovetettSzoveg& s, KovetettSzoveg& p);\n"
                          "int main() {}\n"),
              std::string::npos)
        << teljes;
    // Without a Feladat of its own, all that main does is its search.
    EXPECT_NE(teljes.find("return {Szint::Teljes, 0, false};"), std::string::npos) << teljes;
    // The same code with a Feladat added: the last value in the returned braces turns from false
    // to true.
    const std::string feladattal = olvaso::Masolat(kod + "bool Feladat(string& s, string& p) {}\n",
                                                   "src/main.cpp", olvaso::Mod::Teljes, 0);
    EXPECT_NE(feladattal.find("return {Szint::Teljes, 0, true};"), std::string::npos) << feladattal;
    // In this mode the code follows the directive unchanged, with no renaming. The path holds a
    // backslash and a quote on purpose: #line takes a string literal, so both must come out
    // escaped.
    const std::string nem = olvaso::Masolat(kod, "C:\\a\"b.cpp", olvaso::Mod::Nem, 7);
    EXPECT_NE(nem.find("#line 1 \"C:\\\\a\\\"b.cpp\"\n" + kod), std::string::npos) << nem;
    // The 7 given as the last argument comes back as the second value.
    EXPECT_NE(nem.find("return {Szint::Nem, 7, false};"), std::string::npos) << nem;
    const std::string semmi = olvaso::Masolat(kod, "x", olvaso::Mod::Futtathatatlan, 2);
    // In this mode the learner's code is left out altogether, and the copy has a return 1; in its
    // place.
    EXPECT_EQ(semmi.find(kod), std::string::npos) << semmi;
    EXPECT_NE(semmi.find("return 1;"), std::string::npos) << semmi;
}

TEST(MasolatTest, LiteralArraysKeepEveryByte)
{
    // The question mark is escaped so that no trigraph can form in the literal. The extern line
    // matters too: a const array at namespace scope has internal linkage unless it was declared
    // extern before. The closing nullptr lets a reader walk the array without knowing its length.
    EXPECT_EQ(olvaso::Literalok("A", "a\"b\\?\n\t"),
              "extern const char* const A[];\nconst char* const A[] = {\n"
              "    \"a\\\"b\\\\\\?\\n\\t\",\n    nullptr,\n};\n\n");
    // Bytes past ASCII are written as hex escapes, so the generated source does not depend on the
    // encoding the compiler assumes.
    EXPECT_EQ(olvaso::Literalok("B", "\xC3\xA1"),
              "extern const char* const B[];\nconst char* const B[] = {\n"
              "    \"\\xc3\\xa1\",\n    nullptr,\n};\n\n");
    // Empty text gives no literal at all, not an empty one. The nullptr alone still makes an array
    // of one element, as C++ has no arrays of size zero.
    EXPECT_EQ(olvaso::Literalok("C", ""),
              "extern const char* const C[];\nconst char* const C[] = {\n    nullptr,\n};\n\n");
}

} // namespace
