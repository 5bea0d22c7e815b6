// The article and the suffixes after a number, against the number read
// aloud.
#include "segito.h"
#include "szavak/nevelo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// One row of the article table: the number handed to Nevelo and the Hungarian definite article
// expected before it, "a" or "az". The first sound of the spoken number decides, so 5 (ot) takes
// "az" while 15 (tizenot) takes "a".
struct ArticleCase {
    const char* name;
    std::int64_t number;
    const char* article;
};

class NeveloTest : public testing::TestWithParam<ArticleCase> {};

TEST_P(NeveloTest, FollowsTheNumberReadAloud)
{
    // EXPECT_STREQ compares characters, where EXPECT_EQ on two C strings would compare addresses.
    // The number is streamed because the failure text would otherwise show just the two articles.
    EXPECT_STREQ(Nevelo(GetParam().number), GetParam().article) << GetParam().number;
}

// Rows sit on both sides of the changes: 4, 5, 6, then 49, 50, 59, 60, then 499, 500, 599, 600.
// The leading digit alone does not decide. A leading 5 gives "az" throughout, but a leading 1
// gives it for 1, 1000 and 1000000 (egy, ezer, egymillio) and not for 10, 100 or 10000 (tiz, szaz,
// tizezer). A negative number starts with minusz, hence "a".
INSTANTIATE_TEST_SUITE_P(
    Numbers, NeveloTest,
    testing::Values(
        ArticleCase{"Nulla", 0, "a"}, ArticleCase{"Egy", 1, "az"}, ArticleCase{"Ketto", 2, "a"},
        ArticleCase{"Negy", 4, "a"}, ArticleCase{"Ot", 5, "az"}, ArticleCase{"Hat", 6, "a"},
        ArticleCase{"Kilenc", 9, "a"}, ArticleCase{"Tiz", 10, "a"},
        // The ones come last when read: tizenegy, tizenot, huszonegy.
        ArticleCase{"Tizenegy", 11, "a"}, ArticleCase{"Tizenot", 15, "a"},
        ArticleCase{"Huszonegy", 21, "a"}, ArticleCase{"Negyvenkilenc", 49, "a"},
        ArticleCase{"Otven", 50, "az"}, ArticleCase{"Otvenkilenc", 59, "az"},
        ArticleCase{"Hatvan", 60, "a"}, ArticleCase{"Szaz", 100, "a"},
        ArticleCase{"Szazot", 105, "a"}, ArticleCase{"Szazotven", 150, "a"},
        ArticleCase{"Negyszazkilencvenkilenc", 499, "a"}, ArticleCase{"Otszaz", 500, "az"},
        ArticleCase{"Otszazkilencvenkilenc", 599, "az"}, ArticleCase{"Hatszaz", 600, "a"},
        ArticleCase{"Ezer", 1000, "az"}, ArticleCase{"Ezerkilencszaz", 1999, "az"},
        ArticleCase{"Ketezer", 2000, "a"}, ArticleCase{"Otezer", 5000, "az"},
        ArticleCase{"Tizezer", 10000, "a"}, ArticleCase{"Tizenegyezer", 11000, "a"},
        ArticleCase{"Otvenezer", 50000, "az"}, ArticleCase{"Szazezer", 100000, "a"},
        ArticleCase{"Otszazezer", 500000, "az"}, ArticleCase{"Egymillio", 1000000, "az"},
        ArticleCase{"EgymillioEgy", 1000001, "az"}, ArticleCase{"Ketmillio", 2000000, "a"},
        ArticleCase{"Otmillio", 5000000, "az"}, ArticleCase{"Egymilliard", 1000000000, "az"},
        ArticleCase{"Ketmilliard", 2147483647, "a"}, ArticleCase{"Kilenctrillio", INT64_MAX, "a"},
        ArticleCase{"Minusz", -1, "a"}),
    teszt::CaseName());

// The rows with "m" and "meret" belong together: the first expects "az", the second "a", although
// both start with the same letter. A check of the first letter alone would fail one of them.
struct NameCase {
    const char* name;
    const char* variable;
    const char* article;
};

class NameArticleTest : public testing::TestWithParam<NameCase> {};

TEST_P(NameArticleTest, FollowsTheNameReadAloud)
{
    EXPECT_STREQ(Nevelo(std::string(GetParam().variable)), GetParam().article);
}

// A lone letter is read by its name (em, el), a longer name as a word.
INSTANTIATE_TEST_SUITE_P(
    Names, NameArticleTest,
    testing::Values(NameCase{"Vowel", "i", "az"}, NameCase{"LetterJ", "j", "a"},
                    NameCase{"LetterK", "k", "a"}, NameCase{"LetterL", "l", "az"},
                    NameCase{"LetterM", "m", "az"}, NameCase{"LetterN", "n", "az"},
                    NameCase{"WordWithVowel", "eredmeny", "az"},
                    NameCase{"WordWithConsonant", "talalt", "a"},
                    NameCase{"WordStartingWithM", "meret", "a"}),
    teszt::CaseName());

TEST(NeveloSorszamTest, ArticleAndOrdinal)
{
    EXPECT_EQ(NeveloSorszam(1), "az 1.");
    EXPECT_EQ(NeveloSorszam(2), "a 2.");
    EXPECT_EQ(NeveloSorszam(5), "az 5.");
    // 41 is negyvenegy: it ends in egy but starts with negyven, so unlike 1 it takes "a".
    EXPECT_EQ(NeveloSorszam(41), "a 41.");
}

// The object's suffix and the "how many times" suffix, both from the
// number's last word read aloud: harom-at, ot-ot, hat-ot, ezr-et, millio-t.
struct SuffixCase {
    const char* name;
    // Decimal digits as text, with a leading minus sign allowed. The integer overloads are tried
    // apart, in SuffixOfANumberTest.
    const char* number;
    const char* object; // UTF-8: o umlaut as \xC3\xB6
    const char* times;
};

class SuffixTest : public testing::TestWithParam<SuffixCase> {};

TEST_P(SuffixTest, FollowsTheLastWordReadAloud)
{
    // One row checks both suffixes because neither can be derived from the other: 3 and 6 share
    // szor but take "at" and "ot", while 0 and 2 share "t" but take szor and szer.
    EXPECT_EQ(Targyrag(GetParam().number), GetParam().object) << GetParam().number;
    EXPECT_EQ(Szorrag(GetParam().number), GetParam().times) << GetParam().number;
}

// A hex escape swallows all the hex digits after it. The t here and the r below are not hex
// digits, so they can follow directly; the last EkezetNelkul case has to split its literal before
// an a.
const char* const kOt = "\xC3\xB6t";
const char* const kSzor = "sz\xC3\xB6r";

// The last word spoken decides, not the last digit. All of 10, 100, 1000 and 1000000 end in 0, yet
// they end in tiz, szaz, ezer and millio and take "et", "at", "et" and "t". Lower groups win over
// higher ones: 1000001000 ends in ezer, so its milliard has no say.
INSTANTIATE_TEST_SUITE_P(
    Numbers, SuffixTest,
    testing::Values(
        SuffixCase{"Nulla", "0", "t", "szor"}, SuffixCase{"Egy", "1", "et", "szer"},
        SuffixCase{"Ketto", "2", "t", "szer"}, SuffixCase{"Harom", "3", "at", "szor"},
        SuffixCase{"Negy", "4", "et", "szer"}, SuffixCase{"Ot", "5", kOt, kSzor},
        SuffixCase{"Hat", "6", "ot", "szor"}, SuffixCase{"Het", "7", "et", "szer"},
        SuffixCase{"Nyolc", "8", "at", "szor"}, SuffixCase{"Kilenc", "9", "et", "szer"},
        SuffixCase{"Tiz", "10", "et", "szer"}, SuffixCase{"Tizenot", "15", kOt, kSzor},
        SuffixCase{"Tizenhat", "16", "ot", "szor"}, SuffixCase{"Husz", "20", "at", "szor"},
        SuffixCase{"Harminc", "30", "at", "szor"}, SuffixCase{"Negyven", "40", "et", "szer"},
        SuffixCase{"Otven", "50", "et", "szer"}, SuffixCase{"Hatvan", "60", "at", "szor"},
        SuffixCase{"Hetven", "70", "et", "szer"}, SuffixCase{"Nyolcvan", "80", "at", "szor"},
        SuffixCase{"Kilencven", "90", "et", "szer"}, SuffixCase{"Szaz", "100", "at", "szor"},
        SuffixCase{"Szazot", "105", kOt, kSzor}, SuffixCase{"Szaztiz", "110", "et", "szer"},
        SuffixCase{"Ketszaz", "200", "at", "szor"}, SuffixCase{"Ezer", "1000", "et", "szer"},
        SuffixCase{"Ezeregy", "1001", "et", "szer"}, SuffixCase{"Ezerszaz", "1100", "at", "szor"},
        SuffixCase{"Tizezer", "10000", "et", "szer"},
        SuffixCase{"Szazezer", "100000", "et", "szer"},
        SuffixCase{"Egymillio", "1000000", "t", "szor"},
        SuffixCase{"Ketmilliard", "2000000000", "ot", "szor"},
        SuffixCase{"MilliardEzer", "1000001000", "et", "szer"},
        SuffixCase{"Billio", "1000000000000", "t", "szor"},
        SuffixCase{"Legnagyobb", "9223372036854775807", "et", "szer"},
        SuffixCase{"MinuszOt", "-5", kOt, kSzor}, SuffixCase{"MinuszHusz", "-20", "at", "szor"}),
    teszt::CaseName());

TEST(SuffixOfANumberTest, FromItsDigits)
{
    EXPECT_EQ(Targyrag(std::int64_t{5}), kOt);
    EXPECT_EQ(Szorrag(std::int64_t{4}), "szer");
    // The magnitude of INT64_MIN is one more than INT64_MAX, so negating it as an int64_t would
    // overflow. The row holds the integer overload to an answer there too.
    EXPECT_EQ(Targyrag(INT64_MIN), "at"); // its last word: nyolc
}

// The console's form: the accents dropped, every other byte kept.
TEST(EkezetNelkulTest, DropsTheAccentsOnly)
{
    // Each accented letter is two bytes and becomes one ASCII letter. The lead byte is C3 for
    // seven of the nine and C5 for the long o and u, and both leads also begin letters that must
    // stay, so the second byte has to be checked as well.
    EXPECT_EQ(EkezetNelkul("\xC3\xA1rv\xC3\xADzt\xC5\xB1r\xC5\x91 "
                           "t\xC3\xBCk\xC3\xB6rf\xC3\xBAr\xC3\xB3g\xC3\xA9p"),
              "arvizturo tukorfurogep");
    EXPECT_EQ(EkezetNelkul("\xC3\x81RV\xC3\x8DZT\xC5\xB0R\xC5\x90 "
                           "T\xC3\x9CK\xC3\x96RF\xC3\x9AR\xC3\x93G\xC3\x89P"),
              "ARVIZTURO TUKORFUROGEP");
    // Other letters past ASCII, a lone lead byte at the end, and the rest, as they are.
    EXPECT_EQ(EkezetNelkul("\xC3\xA7"
                           "a\xC5\x9F s[5]-\xC3"),
              "\xC3\xA7"
              "a\xC5\x9F s[5]-\xC3");
}

} // namespace
