#include "toolkit/MessageBox.h"
#include "toolkit/TextArea.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

#include <memory>

namespace orbilux {
namespace {

// Calls f(format) for every character's format.
template <typename F> void forEachCharacter(const TextArea& area, F f)
{
    for (QTextBlock block = area.document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            for (int i = 0; i < it.fragment().length(); ++i)
                f(it.fragment().charFormat());
}

TEST(TextAreaTest, CrBreaksLinesAndCountsAsOneCharacter)
{
    TextArea area;
    area.replaceText("One\r\rTwo");
    EXPECT_EQ(area.characterCount(), 8);
    EXPECT_EQ(area.document()->blockCount(), 3);
    EXPECT_EQ(area.toPlainText(), "One\n\nTwo");
}

TEST(TextAreaTest, StylesRangesWithoutAnUndoStep)
{
    TextArea area;
    area.replaceText("Bold start, plain rest");
    area.setTextSizeOver(0, 100, 16); // a range past the end stops at the end
    area.setFontOver(0, area.characterCount(), "Helvetica");
    area.setBoldOver(0, 4, true);

    int bold = 0;
    int characters = 0;
    forEachCharacter(area, [&](const QTextCharFormat& f) {
        ++characters;
        EXPECT_EQ(f.property(QTextFormat::FontPixelSize).toInt(), 16);
        EXPECT_TRUE(f.fontFamilies().toStringList().contains("Helvetica"));
        bold += f.fontWeight() == QFont::Bold;
    });
    EXPECT_EQ(characters, 22);
    EXPECT_EQ(bold, 4);
    EXPECT_FALSE(area.document()->isUndoAvailable());

    area.textCursor().insertText("typed");
    EXPECT_TRUE(area.document()->isUndoAvailable());
    area.undo();
    EXPECT_EQ(area.toPlainText(), "Bold start, plain rest");
}

// Qt hands a replacing text the format at the cursor; ours must start plain
// wherever the cursor or a selection stood in a styled old text.
TEST(TextAreaTest, AReplacedTextCarriesNoFormatOfItsOwn)
{
    struct Case {
        const char* why;
        int anchor;
        int position;
    };
    const Case cases[] = {
        {"cursor inside the bold run", 2, 2},
        {"cursor at the very start", 0, 0},
        {"a selection across the bold run", 1, 8},
        {"cursor at the end", 22, 22},
    };
    for (const Case& c : cases) {
        TextArea area;
        area.replaceText("Bold start, plain rest");
        area.setBoldOver(0, 4, true);
        area.setTextSizeOver(0, 22, 30);
        area.setFontOver(0, 22, "Courier");
        QTextCursor cursor = area.textCursor();
        cursor.setPosition(c.anchor);
        cursor.setPosition(c.position, QTextCursor::KeepAnchor);
        area.setTextCursor(cursor);

        area.replaceText("New\rtext");
        int characters = 0;
        forEachCharacter(area, [&](const QTextCharFormat& f) {
            ++characters;
            EXPECT_EQ(f, QTextCharFormat()) << c.why;
        });
        EXPECT_EQ(characters, 7) << c.why;
        EXPECT_EQ(area.currentCharFormat(), QTextCharFormat()) << c.why << ": what is typed next";
    }
}

// Opens the one place every paste ends in, as a drop and the middle button
// reach it.
struct PastingArea : TextArea {
    using TextArea::insertFromMimeData;
};

void putCursorAt(TextArea& area, int position)
{
    QTextCursor cursor = area.textCursor();
    cursor.setPosition(position);
    area.setTextCursor(cursor);
}

// With nothing copied, X11 hands over data with no format at all; Qt's own
// paste reads its first format and ends the program. A paste with no text
// does nothing; a paste with text puts exactly that text at the cursor.
TEST(TextAreaTest, APasteWithNothingToPasteDoesNothingAndTextIsPastedAtTheCursor)
{
    QClipboard* clipboard = QApplication::clipboard();
    struct Key {
        const char* why;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Key keys[] = {{"Ctrl+V", Qt::Key_V, Qt::ControlModifier}, {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier}};
    const auto noFormat = [] { return new QMimeData; };
    const auto noText = [] {
        auto* data = new QMimeData;
        data->setData("image/png", QByteArray("\x89PNG"));
        return data;
    };
    const auto emptyText = [] {
        auto* data = new QMimeData;
        data->setText(QString());
        return data;
    };
    for (const Key& k : keys) {
        for (auto make : {+noFormat, +noText, +emptyText}) {
            PastingArea area;
            area.replaceText("Typed");
            putCursorAt(area, 2);
            clipboard->setMimeData(make());
            QTest::keyClick(&area, k.key, k.modifiers);
            EXPECT_EQ(area.toPlainText().toStdString(), "Typed") << k.why;
        }
        PastingArea area;
        area.replaceText("Typed");
        putCursorAt(area, 2);
        clipboard->setText("pasted ");
        QTest::keyClick(&area, k.key, k.modifiers);
        EXPECT_EQ(area.toPlainText().toStdString(), "Typasted ped") << k.why;
    }

    // The middle button pastes the X11 selection, which the offscreen
    // platform does not keep; the insert it ends in is tried directly.
    PastingArea area;
    area.replaceText("Typed");
    putCursorAt(area, 5);
    for (auto make : {+noFormat, +noText, +emptyText}) {
        const std::unique_ptr<QMimeData> data(make());
        area.insertFromMimeData(data.get());
        EXPECT_EQ(area.toPlainText().toStdString(), "Typed");
    }
    area.insertFromMimeData(nullptr);
    QMimeData text;
    text.setText(" more");
    area.insertFromMimeData(&text);
    EXPECT_EQ(area.toPlainText().toStdString(), "Typed more");
    clipboard->clear();
}

// Typing right after the program has put and styled a text looks like the
// text's body, not the widget's default font and not the bold heading.
TEST(TextAreaTest, TypingRightAfterAReplaceTakesTheBodysStyle)
{
    for (int cursorAt : {0, 4}) {
        TextArea area;
        area.replaceText("Bold start, plain rest");
        area.setBoldOver(0, 4, true);
        area.setTextSizeOver(0, area.characterCount(), 20);
        area.setFontOver(0, area.characterCount(), "Helvetica");
        if (cursorAt > 0)
            putCursorAt(area, cursorAt); // moved: the usual rule, the bold word before it
        QTest::keyClicks(&area, "Qq");

        QTextCursor typed(area.document());
        typed.setPosition(cursorAt + 2);
        const QTextCharFormat f = typed.charFormat(); // of the character before
        EXPECT_EQ(f.property(QTextFormat::FontPixelSize).toInt(), 20) << cursorAt;
        EXPECT_EQ(f.fontFamilies().toStringList().join(",").toStdString(), "Helvetica") << cursorAt;
        EXPECT_EQ(f.fontWeight() == QFont::Bold, cursorAt == 4) << cursorAt;
    }

    // An empty text has no characters to style, but what is typed into it
    // still gets the body's style.
    TextArea area;
    area.replaceText("");
    area.setTextSizeOver(0, 0, 16);
    area.setFontOver(0, 0, "Helvetica");
    QTest::keyClicks(&area, "Q");
    QTextCursor typed(area.document());
    typed.setPosition(1);
    EXPECT_EQ(typed.charFormat().property(QTextFormat::FontPixelSize).toInt(), 16);
    EXPECT_EQ(typed.charFormat().fontFamilies().toStringList().join(",").toStdString(), "Helvetica");
}

TEST(MessageBoxTest, CaptureTakesTheTextAndCrShowsAsLineBreak)
{
    MessageCapture outer;
    {
        MessageCapture inner;
        showMessage("First\r\rSecond");
        EXPECT_EQ(inner.messages(), std::vector<std::string>{"First\r\rSecond"});
    }
    showMessage("Later");
    EXPECT_EQ(outer.messages(), std::vector<std::string>{"Later"});
    EXPECT_EQ(messageDisplayText("First\r\rSecond"), "First\n\nSecond");
}

} // namespace
} // namespace orbilux
