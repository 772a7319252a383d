/*
 * Checks every challenge text of the simulation tabs against the challenge popup menus that
 * ShellFixture builds. The Tabs table gives, for each tab, its popup's object name, the paragraph
 * count of each answer, and which answers put one blank instead of two after the heading's colon.
 * The first test walks every item: it builds the expected "Answer <menu title>:" heading from the
 * popup's text, then checks the answer's paragraphs, the question's length and line breaks, and
 * that challengeText returns the question. The second checks item 0 and the items before the first
 * and after the last.
 */
#include "TextCounting.h"
#include "app/ShellFixture.h"
#include "content/Answers.h"
#include "content/Challenges.h"
#include "toolkit/PopupMenu.h"

#include <gtest/gtest.h>

namespace orbilux {
namespace {

// Expected challenge layout of one tab; the size of paragraphs is the tab's challenge count.
struct TabChallenges {
    NavigationTab tab;
    const char* popup;
    std::vector<int> paragraphs;  // of answers 1..N
    std::vector<int> singleBlank; // answers with one blank after the heading's colon
};

// Paragraph lists hold 10 + 8 + 4 + 5 + 7 = 34 challenges, the total checked at the end of the
// first test.
const TabChallenges Tabs[] = {
    {PlanetOrbitTab, "ChallengePopupMenuA", {2, 2, 2, 2, 1, 1, 1, 2, 1, 1}, {10}},
    {PlanetViewTab, "ChallengePopupMenuB", {2, 1, 3, 1, 1, 1, 1, 1}, {}},
    {DailyTrendsTab, "ChallengePopupMenuC", {1, 1, 1, 1}, {2, 4}},
    {YearlyTrendsTab, "ChallengePopupMenuD", {1, 1, 3, 4, 1}, {}},
    {EarthComparisonTab, "ChallengePopupMenuE", {2, 5, 1, 3, 4, 2, 4}, {}},
};

// Every challenge of every tab: its menu item, question, heading, blanks and
// paragraphs agree, so the logo answers the question the menu shows.
TEST(ChallengeTextsTest, EveryQuestionHasItsAnswerUnderTheMenuItemsTitle)
{
    // The shell is built before its popups are looked up through the window's controls.
    ShellFixture shell;
    shell.build();
    int total = 0;
    for (const TabChallenges& t : Tabs) {
        auto* popup = shell.window->controls().find<PopupMenu>(t.popup);
        ASSERT_NE(popup, nullptr);
        const int n = int(t.paragraphs.size());
        ASSERT_EQ(challengeCount(t.tab), n) << t.popup;
        // One more menu entry than challenges, since item 0 is the introduction.
        ASSERT_EQ(popup->count(), n + 1) << t.popup;
        // Item n + 1 is the first one past the last, and it must give an empty answer and
        // question.
        EXPECT_TRUE(challengeAnswer(t.tab, n + 1).empty()) << t.popup;
        EXPECT_TRUE(challengeQuestion(t.tab, n + 1).empty()) << t.popup;
        for (int k = 1; k <= n; ++k, ++total) {
            SCOPED_TRACE(std::string(t.popup) + " item " + std::to_string(k));
            std::string title = popup->itemText(k).toStdString();
            // Only the trailing blank is dropped, so the title matches the text the heading
            // quotes.
            if (title.ends_with(' ')) // "1) Daylight Hours " is shown with its blank, headed without it
                title.pop_back();
            const bool single = std::ranges::find(t.singleBlank, k) != t.singleBlank.end();
            // Example: Planet's Orbit item 10 is in singleBlank, so its heading ends ": " with one
            // blank, while item 1 ends ":  " with two.
            const std::string heading = "Answer " + title + ":" + (single ? " " : "  ");

            const std::vector<std::string> answer = challengeAnswer(t.tab, k);
            ASSERT_EQ(int(answer.size()), t.paragraphs[size_t(k - 1)]);
            EXPECT_TRUE(answer[0].starts_with(heading)) << answer[0].substr(0, heading.size() + 5);
            // The character after the heading must not be a blank, so the blank count checked by
            // starts_with is exact.
            EXPECT_NE(answer[0][heading.size()], ' ');
            for (const std::string& paragraph : answer) {
                EXPECT_FALSE(paragraph.empty());
                EXPECT_EQ(paragraph.find_first_of("\r\n"), std::string::npos) << paragraph;
            }

            const std::string question = challengeQuestion(t.tab, k);
            // Each question must hold from 111 to 499 characters as counted by characterLength.
            EXPECT_GE(characterLength(question), 111);
            EXPECT_LE(characterLength(question), 499);
            EXPECT_EQ(question.find_first_of("\r\n"), std::string::npos);
            // For items 1 to n the shown text is the question alone, with no separator added.
            EXPECT_EQ(challengeText(t.tab, k, "\r"), question);
        }
    }
    EXPECT_EQ(total, 34);
}

TEST(ChallengeTextsTest, ItemZeroIsTheIntroductionAndOtherItemsShowNothing)
{
    for (const TabChallenges& t : Tabs) {
        EXPECT_EQ(challengeText(t.tab, 0, "\r"), challengeIntroduction(t.tab, "\r")) << t.popup;
        // Negative and past-the-end items give an empty text.
        EXPECT_EQ(challengeText(t.tab, -1, "\r"), "") << t.popup;
        EXPECT_EQ(challengeText(t.tab, challengeCount(t.tab) + 1, "\r"), "") << t.popup;
    }
    // Overview and About have no challenges, so Overview has no answer for item 1 either.
    EXPECT_EQ(challengeCount(OverviewTab), 0);
    EXPECT_EQ(challengeCount(AboutTab), 0);
    EXPECT_TRUE(challengeAnswer(OverviewTab, 1).empty());
}

} // namespace
} // namespace orbilux
