/*
 * Decides whether a standard editing command can act on a widget and then runs it, and only a
 * QTextEdit qualifies. applyEdit calls canEdit first, so each command's condition (a selection for
 * Cut or Delete, clipboard text for Paste, an undo step for Undo) gates the action, and false
 * means nothing changed.
 */
#include "toolkit/TextEditing.h"

#include <QApplication>
#include <QClipboard>
#include <QTextEdit>

namespace orbilux {

bool canEdit(const QWidget* target, EditCommand command)
{
    const auto* text = qobject_cast<const QTextEdit*>(target);
    if (!text)
        return false;
    const bool editable = !text->isReadOnly();
    const bool selected = text->textCursor().hasSelection();
    switch (command) {
    case EditCommand::Undo:
        return editable && text->document()->isUndoAvailable();
    case EditCommand::Cut:
    case EditCommand::Delete:
        return editable && selected;
    case EditCommand::Copy:
        return selected;
    case EditCommand::Paste:
        // A clipboard with no text in it leaves Paste off.
        return editable && !QApplication::clipboard()->text().isEmpty();
    case EditCommand::SelectAll:
        return !text->document()->isEmpty();
    }
    // Reached only for a value that none of the enum's listed cases match.
    return false;
}

bool applyEdit(QWidget* target, EditCommand command)
{
    if (!canEdit(target, command))
        return false;
    auto* text = qobject_cast<QTextEdit*>(target);
    switch (command) {
    case EditCommand::Undo:
        text->undo();
        break;
    case EditCommand::Cut:
        text->cut();
        break;
    case EditCommand::Copy:
        text->copy();
        break;
    case EditCommand::Paste:
        text->paste();
        break;
    case EditCommand::Delete:
        // textCursor returns a cursor onto the same document, so removing its selection removes
        // the text from the area.
        text->textCursor().removeSelectedText();
        break;
    case EditCommand::SelectAll:
        text->selectAll();
        break;
    }
    return true;
}

} // namespace orbilux
