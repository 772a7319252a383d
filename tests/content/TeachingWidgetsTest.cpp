/*
 * Drives the teaching widgets of a built shell through Qt: challenge popups and text areas, logo
 * canvases, and the Big Ideas window. Helpers read back an area's plain text with its line breaks
 * turned into carriage returns, expand its formatting into one style per character, and deliver a
 * left press straight to a canvas. SetUp builds a fresh ShellFixture, and TearDown hides any
 * existing Big Ideas window so the next test starts with it hidden. The tests cover question and
 * introduction text, the composed Big Ideas text with its nine bold characters, typing after a
 * replace, raising, restoring and closing the window.
 */
#include "TextCounting.h"
#include "app/BigIdeasWindow.h"
#include "app/ShellFixture.h"
#include "content/BigIdeas.h"
#include "content/Challenges.h"
#include "toolkit/Canvas.h"
#include "toolkit/PopupMenu.h"
#include "toolkit/TabPanel.h"
#include "toolkit/TextArea.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

namespace orbilux {
namespace {

// One character's font family, pixel size and weight, compared field by field.
struct CharacterStyle {
    QString family;
    int pixels;
    bool bold;
    bool operator==(const CharacterStyle&) const = default;
};

std::ostream& operator<<(std::ostream& out, const CharacterStyle& s)
{
    return out << s.family.toStdString() << " " << s.pixels << (s.bold ? " bold" : "");
}

// The style of every character of the area but the line breaks, in order;
// fails the test when the runs do not cover the text up to its last character.
std::vector<CharacterStyle> stylesOf(const TextArea& area)
{
    std::vector<CharacterStyle> styles;
    const QTextDocument* doc = area.document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            // The first listed family is taken; an empty list gives an empty string.
            const QStringList families = f.fontFamilies().toStringList();
            // Pixel size is read from the format property, so a format that has none reads as 0.
            const CharacterStyle style{families.value(0), f.property(QTextFormat::FontPixelSize).toInt(),
                                       f.fontWeight() >= QFont::Bold};
            // One entry per character of the fragment; a five-character run adds five equal
            // styles.
            styles.insert(styles.end(), size_t(it.fragment().length()), style);
        }
    }
    // Block boundaries are line breaks with no entry, so entries plus blockCount - 1 must equal
    // characterCount; three blocks holding 10 characters give 12.
    EXPECT_EQ(int(styles.size()) + doc->blockCount() - 1, area.characterCount());
    return styles;
}

std::string textOf(const TextArea& area)
{
    std::string text = area.toPlainText().toStdString();
    // Carriage returns let the text compare directly with texts composed with "\r".
    std::ranges::replace(text, '\n', '\r');
    return text;
}

void press(QWidget* canvas, QPoint at)
{
    // The global position is mapped from the same local point, so both coordinates in the event
    // agree.
    QMouseEvent event(QEvent::MouseButtonPress, at, canvas->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent is synchronous, so the canvas has handled the press by the time press returns.
    QApplication::sendEvent(canvas, &event);
}

void endClosedWindows()
{
    // Runs pending deleteLater deletions, so a closed window marked for deletion is actually
    // destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Object names of one tab's challenge popup, text area and logo canvas.
struct Challenge {
    NavigationTab tab;
    const char* popup;
    const char* area;
    const char* logo;
};

const Challenge Challenges[] = {
    {PlanetOrbitTab, "ChallengePopupMenuA", "ChallengeTextAreaA", "QuendryCanvasA"},
    {PlanetViewTab, "ChallengePopupMenuB", "ChallengeTextAreaB", "QuendryCanvasB"},
    {DailyTrendsTab, "ChallengePopupMenuC", "ChallengeTextAreaC", "QuendryCanvasC"},
    {YearlyTrendsTab, "ChallengePopupMenuD", "ChallengeTextAreaD", "QuendryCanvasD"},
    {EarthComparisonTab, "ChallengePopupMenuE", "ChallengeTextAreaE", "QuendryCanvasE"},
};

class TeachingWidgetsTest : public testing::Test {
protected:
    void SetUp() override { shell.build(); }
    void TearDown() override
    {
        // existing() only looks for a window; it is hidden only when one is open.
        if (BigIdeasWindow* w = BigIdeasWindow::existing())
            w->hide();
    }

    template <typename T> T* find(const char* name) { return shell.window->controls().find<T>(name); }
    TextArea* bigIdeasArea() { return BigIdeasWindow::instance()->BigIdeasTextArea(); }

    ShellFixture shell;
};

TEST_F(TeachingWidgetsTest, AChosenQuestionReplacesTheAreaInHelvetica16AndChallengesBringsBackTheIntroduction)
{
    for (const Challenge& c : Challenges) {
        SCOPED_TRACE(c.popup);
        auto* popup = find<PopupMenu>(c.popup);
        auto* area = find<TextArea>(c.area);
        const std::string introduction = textOf(*area);
        // Typed text that each chosen question must replace.
        area->insertPlainText("typed by a student ");

        for (int k = 1; k <= challengeCount(c.tab); ++k) {
            popup->setCurrentIndex(k);
            // Choosing item k replaces everything the area held with that question.
            ASSERT_EQ(textOf(*area), challengeQuestion(c.tab, k)) << "item " << k;
            const std::vector<CharacterStyle> styles = stylesOf(*area);
            ASSERT_EQ(int(styles.size()), characterLength(challengeQuestion(c.tab, k)));
            for (const CharacterStyle& style : styles)
                ASSERT_EQ(style, (CharacterStyle{"Helvetica", 16, false})) << "item " << k;
        }
        popup->setCurrentIndex(0);
        // Item 0 brings back the introduction as first shown, without the typed text.
        EXPECT_EQ(textOf(*area), introduction);
        EXPECT_EQ(textOf(*area), challengeIntroduction(c.tab, "\r"));
        for (const CharacterStyle& style : stylesOf(*area))
            ASSERT_EQ(style, (CharacterStyle{"Helvetica", 16, false}));

        popup->setCurrentIndex(-1); // no item chosen
        EXPECT_EQ(area->characterCount(), 0);
        // Leaves the popup on the introduction again after the empty state.
        popup->setCurrentIndex(0);
    }
}

TEST_F(TeachingWidgetsTest, ALogoShowsItsTabsAnswerAndBigIdeasWithOnlyTheFirstNineCharactersBold)
{
    struct Press {
        const char* why;
        const char* popup; // nullptr: leave the menus as they are
        int item;
        const char* logo;
        NavigationTab tab;
        // Point inside the logo canvas where the press lands.
        QPoint at;
    };
    const Press presses[] = {
        {"answer 3 on Planet View", "ChallengePopupMenuB", 3, "QuendryCanvasB", PlanetViewTab, {1, 1}},
        {"Overview ignores the other tabs' menus", nullptr, 0, "QuendryCanvas0", OverviewTab, {149, 54}},
        {"answer 10 keeps its parenthesis regular", "ChallengePopupMenuA", 10, "QuendryCanvasA", PlanetOrbitTab,
         {75, 27}},
        {"no challenge chosen", "ChallengePopupMenuE", 0, "QuendryCanvasE", EarthComparisonTab, {0, 0}},
        {"last answer of Earth Comparison", "ChallengePopupMenuE", 7, "QuendryCanvasE", EarthComparisonTab, {5, 50}},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.why);
        if (p.popup)
            find<PopupMenu>(p.popup)->setCurrentIndex(p.item);
        const int item = p.tab == OverviewTab ? 0 : p.item;
        // Typed text in the Big Ideas area that the press must replace.
        bigIdeasArea()->insertPlainText("typed by a student");

        press(find<Canvas>(p.logo), p.at);

        ASSERT_TRUE(BigIdeasWindow::instance()->isVisible());
        const std::string expected = composeBigIdeas(p.tab, item, "\r");
        ASSERT_EQ(textOf(*bigIdeasArea()), expected);
        const std::vector<CharacterStyle> styles = stylesOf(*bigIdeasArea());
        // Line breaks carry no style, so styles plus carriage returns must add up to the text's
        // length.
        ASSERT_EQ(int(styles.size()) + int(std::ranges::count(expected, '\r')), characterLength(expected));
        for (size_t i = 0; i < styles.size(); ++i)
            ASSERT_EQ(styles[i], (CharacterStyle{"Helvetica", 20, i < 9})) << "character " << i;
    }
    EXPECT_FALSE(shell.window->handlers().mouseDown("QuendryCanvasC_MouseDown", 3, 3)); // never taken
}

// A click into the bold heading (or Ctrl+Home) leaves the cursor in bold
// text; the next press must still make only the first nine characters bold.
TEST_F(TeachingWidgetsTest, WhereverTheCursorStandsTheNextPressBoldsOnlyTheFirstNineCharacters)
{
    // Cursor anchor and position set before the second press.
    struct Case {
        const char* why;
        int anchor;
        int position; // -1: the end of the text
    };
    const Case cases[] = {
        {"cursor inside the bold run", 3, 3},
        {"a selection across the bold run", 2, 40},
        {"cursor at the end", -1, -1},
    };
    auto* logo = find<Canvas>("QuendryCanvasB");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case runs once with an answer shown (item 3) and once without (item 0).
        for (int item : {3, 0}) {
            find<PopupMenu>("ChallengePopupMenuB")->setCurrentIndex(item);
            press(logo, {1, 1});
            TextArea* area = bigIdeasArea();
            const int end = area->characterCount();
            QTextCursor cursor = area->textCursor();
            // Anchor first, then the position with KeepAnchor, which selects from anchor to
            // position.
            cursor.setPosition(c.anchor < 0 ? end : c.anchor);
            cursor.setPosition(c.position < 0 ? end : c.position, QTextCursor::KeepAnchor);
            area->setTextCursor(cursor);

            // The second press recomposes the text while the cursor or selection is still in
            // place.
            press(logo, {1, 1});
            const std::vector<CharacterStyle> styles = stylesOf(*area);
            ASSERT_FALSE(styles.empty());
            for (size_t i = 0; i < styles.size(); ++i)
                ASSERT_EQ(styles[i], (CharacterStyle{"Helvetica", 20, i < 9})) << "item " << item << " character " << i;
        }
    }
}

// Keys go straight to the Big Ideas window after a press: what is typed
// there, or into a challenge text just chosen, looks like the body of the
// text, and the heading after it stays bold.
TEST_F(TeachingWidgetsTest, TextTypedRightAfterAReplaceLooksLikeTheBody)
{
    // Item 2 is chosen before the press, so both areas hold freshly replaced text.
    find<PopupMenu>("ChallengePopupMenuC")->setCurrentIndex(2);
    press(find<Canvas>("QuendryCanvasC"), {1, 1});
    struct Area {
        const char* why;
        TextArea* area;
        int pixels;
        int bold;
    };
    // Big Ideas keeps its nine bold heading characters after the typed ones; the question has no
    // bold ones.
    const Area areas[] = {{"Big Ideas", bigIdeasArea(), 20, 9},
                          {"challenge question", find<TextArea>("ChallengeTextAreaC"), 16, 0}};
    for (const Area& a : areas) {
        SCOPED_TRACE(a.why);
        // The two typed characters are expected at the very start of each area.
        QTest::keyClicks(a.area, "Qq");
        const std::vector<CharacterStyle> styles = stylesOf(*a.area);
        ASSERT_GT(styles.size(), size_t(a.bold + 2));
        for (size_t i = 0; i < size_t(a.bold + 2); ++i)
            EXPECT_EQ(styles[i], (CharacterStyle{"Helvetica", a.pixels, i >= 2})) << "character " << i;
    }
}

// Counts the raise requests a window gets.
struct RaiseCounter : QObject {
    int raises = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Returning false leaves each event to the window as usual.
        raises += event->type() == QEvent::ZOrderChange;
        return false;
    }
};

// The main window, clicked, comes over the Big Ideas window; the next press
// must bring the new text into sight. The offscreen platform reports which
// window is active but keeps no stacking order, so the raise is checked as
// requested.
TEST_F(TeachingWidgetsTest, APressBringsTheBigIdeasWindowInFrontAndActivatesIt)
{
    shell.window->show();
    press(find<Canvas>("QuendryCanvasA"), {1, 1});
    BigIdeasWindow* bigIdeas = BigIdeasWindow::existing();
    ASSERT_NE(bigIdeas, nullptr);
    // Lets the first show and activation settle before the main window is brought back over it.
    QApplication::processEvents();

    shell.window->raise();
    shell.window->activateWindow();
    QApplication::processEvents();
    // The main window must hold focus before the press, or activating the Big Ideas window would
    // prove nothing.
    ASSERT_EQ(QApplication::activeWindow(), shell.window.get());

    RaiseCounter counter;
    // The filter is installed only around the second press, so only that raise is counted.
    bigIdeas->installEventFilter(&counter);
    find<PopupMenu>("ChallengePopupMenuA")->setCurrentIndex(2);
    press(find<Canvas>("QuendryCanvasA"), {1, 1});
    QApplication::processEvents();
    bigIdeas->removeEventFilter(&counter);

    EXPECT_TRUE(bigIdeas->isVisible());
    EXPECT_EQ(counter.raises, 1);
    EXPECT_EQ(QApplication::activeWindow(), bigIdeas);
    EXPECT_TRUE(textOf(*bigIdeasArea()).starts_with("Answer 2)"));
    shell.window->hide();
}

// A minimised Big Ideas window stays minimised through show, raise and
// activate: the press must restore it, or its new text changes out of sight.
TEST_F(TeachingWidgetsTest, APressRestoresAMinimisedBigIdeasWindow)
{
    shell.window->show();
    press(find<Canvas>("QuendryCanvasA"), {1, 1});
    BigIdeasWindow* bigIdeas = BigIdeasWindow::existing();
    ASSERT_NE(bigIdeas, nullptr);
    // Minimised before the next press, which must undo it.
    bigIdeas->showMinimized();
    QApplication::processEvents();
    ASSERT_TRUE(bigIdeas->isMinimized());

    find<PopupMenu>("ChallengePopupMenuA")->setCurrentIndex(2);
    press(find<Canvas>("QuendryCanvasA"), {1, 1});
    QApplication::processEvents();

    EXPECT_FALSE(bigIdeas->isMinimized());
    EXPECT_TRUE(bigIdeas->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), bigIdeas);
    EXPECT_TRUE(textOf(*bigIdeasArea()).starts_with("Answer 2)"));
    shell.window->hide();
}

TEST_F(TeachingWidgetsTest, TheChosenChallengeSurvivesATabChangeAndIsTheOneTheLogoAnswers)
{
    // Item 3 is chosen, then the tab is switched away and back.
    find<PopupMenu>("ChallengePopupMenuA")->setCurrentIndex(3);
    shell.window->form().tabPanel()->setValue(DailyTrendsTab);
    shell.window->form().tabPanel()->setValue(PlanetOrbitTab);
    EXPECT_EQ(find<PopupMenu>("ChallengePopupMenuA")->currentText(), "3) Obliquity #2");
    press(find<Canvas>("QuendryCanvasA"), {10, 10});
    // Two blanks after the colon, as for every Planet's Orbit answer except 10.
    EXPECT_TRUE(textOf(*bigIdeasArea()).starts_with("Answer 3) Obliquity #2:  "));
}

TEST_F(TeachingWidgetsTest, CloseKeepsTheWindowButTheTitleBarEndsItAndTheNextLogoMakesANewOne)
{
    auto* logo = find<Canvas>("QuendryCanvas0");
    press(logo, {1, 1});
    BigIdeasWindow* first = BigIdeasWindow::existing();
    ASSERT_NE(first, nullptr);
    // A size and position unlike the defaults, to show whether the same window comes back.
    first->resize(1200, 700);
    first->move(40, 30);

    // The window's own close button only hides it, so the same object is reused on the next press.
    first->controls().find<QPushButton>("BigIdeasClosePushButton")->click();
    EXPECT_FALSE(first->isVisible());
    press(logo, {1, 1});
    EXPECT_EQ(BigIdeasWindow::existing(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->size(), QSize(1200, 700));
    EXPECT_EQ(first->pos(), QPoint(40, 30));

    // QPointer becomes null once the window is deleted.
    QPointer<BigIdeasWindow> closing = first;
    EXPECT_TRUE(first->close()); // as from the title bar
    EXPECT_FALSE(closing->isVisible());
    // The deletion runs here, after which existing() reports no window.
    endClosedWindows();
    EXPECT_TRUE(closing.isNull());
    EXPECT_EQ(BigIdeasWindow::existing(), nullptr);

    find<PopupMenu>("ChallengePopupMenuD")->setCurrentIndex(2);
    press(find<Canvas>("QuendryCanvasD"), {1, 1});
    BigIdeasWindow* second = BigIdeasWindow::existing();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isVisible());
    // A new window opens at 1000 × 756 with a 1000 × 700 minimum, not at the old window's 1200 ×
    // 700.
    EXPECT_EQ(second->size(), QSize(1000, 756));
    EXPECT_EQ(second->minimumSize(), QSize(1000, 700));
    EXPECT_EQ(textOf(*second->BigIdeasTextArea()), composeBigIdeas(YearlyTrendsTab, 2, "\r"));
}

} // namespace
} // namespace orbilux
