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
