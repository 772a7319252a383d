#include "toolkit/TextArea.h"

#include <QMimeData>
#include <QTextCursor>

#include <algorithm>

namespace orbilux {

TextArea::TextArea(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setLineWrapMode(QTextEdit::WidgetWidth);
}

void TextArea::replaceText(const std::string& text)
{
    QString plain = QString::fromStdString(text);
    plain.replace(QChar('\r'), QChar('\n'));
    setPlainText(plain); // also empties the undo stack
    // setPlainText hands the new text the format at the cursor (a bold first
    // word it stood in, say): the text starts with no format of its own.
    QTextDocument* doc = document();
    doc->setUndoRedoEnabled(false);
    QTextCursor all(doc);
    all.select(QTextCursor::Document);
    all.setCharFormat(QTextCharFormat());
    all.setBlockCharFormat(QTextCharFormat());
    doc->setUndoRedoEnabled(true);
    setCurrentCharFormat(QTextCharFormat());
}

int TextArea::characterCount() const
{
    return document()->characterCount() - 1; // without the document's closing separator
}

void TextArea::insertFromMimeData(const QMimeData* source)
{
    // Qt reads the first offered format without asking whether there is one,
    // and an empty clipboard (what X11 hands over when nobody owns it) offers
    // none: only data with text in it goes on.
    if (!source || !source->hasText() || source->text().isEmpty())
        return;
    QTextEdit::insertFromMimeData(source);
}

void TextArea::mergeOver(int start, int length, const QTextCharFormat& format)
{
    const int end = std::min(start + length, characterCount());
    // The whole text's style is the body's, and typing at the cursor right
    // after a replace should look like the body rather than the widget's
    // default font. Moving the cursor drops it, as Qt always does.
    if (start == 0 && end == characterCount() && !textCursor().hasSelection()) {
        QTextCharFormat typing = currentCharFormat();
        typing.merge(format);
        setCurrentCharFormat(typing);
    }
    if (start < 0 || start >= end)
        return;
    QTextDocument* doc = document();
    doc->setUndoRedoEnabled(false);
    QTextCursor cursor(doc);
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(format);
    doc->setUndoRedoEnabled(true);
}

void TextArea::setTextSizeOver(int start, int length, int pixels)
{
    QTextCharFormat format;
    format.setProperty(QTextFormat::FontPixelSize, pixels);
    mergeOver(start, length, format);
}

void TextArea::setFontOver(int start, int length, const std::string& family)
{
    QTextCharFormat format;
    format.setFontFamilies(QStringList{QString::fromStdString(family)});
    mergeOver(start, length, format);
}

void TextArea::setBoldOver(int start, int length, bool bold)
{
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    mergeOver(start, length, format);
}

} // namespace orbilux
