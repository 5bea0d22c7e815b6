// The search: Feladat over a table of texts and words, Egyezik at single
// start positions.
#include "kereses.h"
#include "segito.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

struct SearchCase {
    const char* name;
    std::string text;
    std::string word;
    bool found;
};

class FeladatTest : public testing::TestWithParam<SearchCase> {};

TEST_P(FeladatTest, Finds)
{
    std::string text = GetParam().text;
    std::string word = GetParam().word;
    EXPECT_EQ(Feladat(text, word), GetParam().found);
    // The search only reads its strings.
    EXPECT_EQ(text, GetParam().text);
    EXPECT_EQ(word, GetParam().word);
}

INSTANTIATE_TEST_SUITE_P(
    Search, FeladatTest,
    testing::Values(SearchCase{"EmptyWordInEmptyText", "", "", true},
                    SearchCase{"EmptyWordInText", "alma", "", true},
                    SearchCase{"WordInEmptyText", "", "a", false},
                    // An unsigned bound would wrap here and read past the text.
                    SearchCase{"WordLongerThanText", "aa", "aaa", false},
                    SearchCase{"WordLongerThanTextSharingPrefix", "alma", "almafa", false},
                    SearchCase{"WordEqualToText", "alma korte", "alma korte", true},
                    SearchCase{"AtStart", "alma korte", "alma", true},
                    SearchCase{"InMiddle", "Az alma nem esik messze a fajatol.", "messze", true},
                    SearchCase{"AtEnd", "alma korte", "korte", true},
                    SearchCase{"CutOffByEnd", "alma kort", "korte", false},
                    SearchCase{"OtherLetterCase", "Alma korte", "alma", false},
                    SearchCase{"WordWithSpaces", "egy ket har negy", "ket har", true},
                    SearchCase{"TrailingSpaceAtEndOfText", "alma korte", "korte ", false},
                    SearchCase{"LeadingSpace", "alma korte", " korte", true},
                    SearchCase{"TabIsNotSpace", "alma\tkorte", "alma korte", false},
                    // Three equal letters then another: the first try fails on its last
                    // letter, and the match must still be found one position later.
                    SearchCase{"OverlappingPartialMatch", "aaab", "aab", true},
                    SearchCase{"RepeatedPrefixNoMatch", "abababa", "ababb", false},
                    SearchCase{"SecondOfTwoCandidates", "abcabd", "abd", true},
                    SearchCase{"AccentedBytesDiffer", "f\xC3\xA1jat", "f\xC3\xA9", false},
                    SearchCase{"AccentedBytesMatch", "f\xC3\xA1jatol", "\xC3\xA1j", true},
                    SearchCase{"HighBytesAreNotSigned", "\x80\xFF", "\xFF", true},
                    SearchCase{"NulByteIsACharacter", "a\0b"s, "\0b"s, true},
                    SearchCase{"NulByteDiffers", "a\0b"s, "\0c"s, false},
                    // One position too far would lay the word's NUL on the string's
                    // terminator, which operator[] lets the search read.
                    SearchCase{"TerminatorIsNotText", "alma"s, "a\0"s, false}),
    teszt::CaseName());

TEST(EgyezikTest, ComparesFromTheGivenPosition)
{
    std::string text = "abcabd";
    std::string word = "abd";
    EXPECT_FALSE(Egyezik(0, text, word)); // differs only in the last letter
    EXPECT_FALSE(Egyezik(1, text, word));
    EXPECT_FALSE(Egyezik(2, text, word));
    EXPECT_TRUE(Egyezik(3, text, word)); // the last candidate position
}

TEST(EgyezikTest, EmptyWordMatchesAtEveryCandidatePosition)
{
    std::string text = "abc";
    std::string word;
    for (int i = 0; i <= 3; ++i) {
        EXPECT_TRUE(Egyezik(i, text, word)) << "at position " << i;
    }
}

TEST(EgyezikTest, WholeTextAtPositionZero)
{
    std::string text = "alma";
    std::string word = "alma";
    EXPECT_TRUE(Egyezik(0, text, word));
    std::string other = "almx";
    EXPECT_FALSE(Egyezik(0, text, other));
}

} // namespace
