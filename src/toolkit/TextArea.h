#pragma once

#include <QTextEdit>

#include <string>

namespace orbilux {

// A multi-line, editable text area with styled text. The program replaces
// its text and styles ranges of it (positions and lengths in characters).
// Replacing empties the undo stack and styling adds nothing to it, so Undo
// only ever takes back what the user typed since. Line breaks in the text may
// be CR (code 13) or LF; each counts as one character. A style laid over the
// whole text is its body: what is typed at the cursor right after gets it too.
// A paste with no text in it does nothing.
class TextArea : public QTextEdit {
    Q_OBJECT
public:
    explicit TextArea(QWidget* parent = nullptr);

    // The new text carries no format of its own, whatever the cursor, the
    // selection or the old text held.
    void replaceText(const std::string& text);
    void setTextSizeOver(int start, int length, int pixels);
    void setFontOver(int start, int length, const std::string& family);
    void setBoldOver(int start, int length, bool bold);

    // The text as characters, line breaks included (one character each).
    int characterCount() const;

protected:
    // Every paste ends here: the keys, Edit > Paste, the middle button, a drop.
    void insertFromMimeData(const QMimeData* source) override;

private:
    void mergeOver(int start, int length, const QTextCharFormat& format);
};

} // namespace orbilux
