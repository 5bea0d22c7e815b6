// The article before a number, against the number read aloud.
#include "segito.h"
#include "szavak/nevelo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

struct ArticleCase {
    const char* name;
    std::int64_t number;
    const char* article;
};

class NeveloTest : public testing::TestWithParam<ArticleCase> {};

TEST_P(NeveloTest, FollowsTheNumberReadAloud)
{
    EXPECT_STREQ(Nevelo(GetParam().number), GetParam().article) << GetParam().number;
}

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

TEST(NeveloSorszamTest, ArticleAndOrdinal)
{
    EXPECT_EQ(NeveloSorszam(1), "az 1.");
    EXPECT_EQ(NeveloSorszam(2), "a 2.");
    EXPECT_EQ(NeveloSorszam(5), "az 5.");
    EXPECT_EQ(NeveloSorszam(41), "a 41.");
}

} // namespace
