/*
 * Checks the Big Ideas text that composeBigIdeas builds for a tab and a chosen challenge item,
 * with a carriage return joining its paragraphs. Each parameterised case splits the text at empty
 * lines. It expects the challenge answer's paragraphs first, then a single "Big Ideas" heading,
 * then the tab's own paragraphs, and the opening characters must match the expected bold prefix.
 * Two further tests compare paragraph lists across tabs: Planet View, Daily Trends and Yearly
 * Trends match Planet's Orbit in every paragraph but the sixth, About has none, and Overview's
 * fourth gives two eccentricity figures.
 */
#include "TextCounting.h"
#include "content/Answers.h"
#include "content/BigIdeas.h"
#include "model/SimulationState.h"

#include <gtest/gtest.h>

namespace orbilux {
namespace {

// Paragraph separator passed to composeBigIdeas; two in a row form the empty line that parts
// blocks.
const std::string CR = "\r";

// One composition case: the tab and menu item given to composeBigIdeas, how many answer and Big
// Ideas paragraphs the text must split into, and the expected bold prefix.
struct CompositionCase {
    const char* why;
    int tab;
    int item;
    int answerParagraphs; // 0: no answer block
    int bigIdeasParagraphs;
    const char* bold;     // the first nine characters
};

// Lets gtest name a failing case by its why text.
std::ostream& operator<<(std::ostream& out, const CompositionCase& c)
{
    return out << c.why;
}

class CompositionTest : public testing::TestWithParam<CompositionCase> {};

TEST_P(CompositionTest, AnswerThenHeadingThenParagraphsEachParted)
{
    const CompositionCase& c = GetParam();
    const std::string text = composeBigIdeas(c.tab, c.item, CR);

    EXPECT_EQ(firstCharacters(text, BigIdeasBoldLength), c.bold);
    EXPECT_FALSE(text.ends_with(CR));
    EXPECT_EQ(text.find(CR + CR + CR), std::string::npos); // never more than one empty line

    const std::vector<std::string> blocks = splitAt(text, CR + CR);
    // Example: TwoParagraphAnswerComesFirst expects 2 answer blocks, 1 heading and 8 Big Ideas
    // paragraphs, so 11 blocks.
    ASSERT_EQ(int(blocks.size()), c.answerParagraphs + 1 + c.bigIdeasParagraphs);
    for (const std::string& block : blocks) {
        EXPECT_FALSE(block.empty());
        EXPECT_EQ(block.find(CR), std::string::npos) << block;
    }
    // The heading follows the answer blocks, so it is at index 0 when no answer is shown.
    EXPECT_EQ(blocks[size_t(c.answerParagraphs)], "Big Ideas");
    const std::vector<std::string> answer = challengeAnswer(c.tab, c.item);
    // With answerParagraphs 0 the prefix must be empty, whatever challengeAnswer returns for that
    // item.
    EXPECT_EQ(std::vector<std::string>(blocks.begin(), blocks.begin() + c.answerParagraphs),
              c.answerParagraphs ? answer : std::vector<std::string>{});
    EXPECT_EQ(std::vector<std::string>(blocks.begin() + c.answerParagraphs + 1, blocks.end()),
              bigIdeasParagraphs(c.tab));
}

INSTANTIATE_TEST_SUITE_P(
    Tabs, CompositionTest,
    testing::Values(CompositionCase{"OverviewNeverAnswers", OverviewTab, 3, 0, 7, "Big Ideas"},
                    CompositionCase{"ChallengesItemGivesNoAnswer", PlanetOrbitTab, 0, 0, 8, "Big Ideas"},
                    CompositionCase{"TwoParagraphAnswerComesFirst", PlanetOrbitTab, 3, 2, 8, "Answer 3)"},
                    CompositionCase{"TenthAnswerBoldStopsBeforeItsParenthesis", PlanetOrbitTab, 10, 1, 8,
                                    "Answer 10"},
                    CompositionCase{"ThreeParagraphAnswerOnPlanetView", PlanetViewTab, 3, 3, 8, "Answer 3)"},
                    CompositionCase{"EarthTextAfterTheLastAnswer", EarthComparisonTab, 7, 4, 3, "Answer 7)"},
                    CompositionCase{"ItemPastTheLastGivesNoAnswer", DailyTrendsTab, 5, 0, 8, "Big Ideas"}),
    [](const auto& info) { return std::string(info.param.why); });

TEST(BigIdeasTextsTest, SimulationTabsShareOneTextButPlanetsOrbitWordsOneParenthesisItsOwnWay)
{
    const std::vector<std::string> a = bigIdeasParagraphs(PlanetOrbitTab);
    for (int tab : {PlanetViewTab, DailyTrendsTab, YearlyTrendsTab}) {
        const std::vector<std::string> other = bigIdeasParagraphs(tab);
        ASSERT_EQ(other.size(), 8u);
        for (size_t i = 0; i < 8; ++i)
            EXPECT_EQ(a[i] == other[i], i != 5) << "tab " << tab << " paragraph " << i + 1;
    }
    // The sixth paragraph of Planet's Orbit and of Planet View are told apart by their wording.
    EXPECT_NE(a[5].find("square of the smallest distance"), std::string::npos);
    EXPECT_NE(bigIdeasParagraphs(PlanetViewTab)[5].find("smallest distance squared"), std::string::npos);
    // About has no Big Ideas paragraphs at all.
    EXPECT_TRUE(bigIdeasParagraphs(AboutTab).empty());
}

TEST(BigIdeasTextsTest, EarthsEccentricityIsGivenBothAsMeasuredAndAsTheProgramsSetting)
{
    const std::string eccentricity = bigIdeasParagraphs(OverviewTab)[3];
    EXPECT_NE(eccentricity.find("0.0167"), std::string::npos);
    // The trailing blank in "0.017 " keeps this search from matching the start of "0.0167".
    EXPECT_NE(eccentricity.find("0.017 "), std::string::npos);
}

} // namespace
} // namespace orbilux
