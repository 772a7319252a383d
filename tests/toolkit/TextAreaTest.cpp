#include "toolkit/MessageBox.h"
#include "toolkit/TextArea.h"

#include <QTextBlock>
#include <gtest/gtest.h>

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
