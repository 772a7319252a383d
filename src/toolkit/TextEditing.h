#pragma once

class QWidget;

namespace orbilux {

// The standard editing commands, acting on a text area (the one with the
// keyboard focus); on any other widget they do nothing.
enum class EditCommand { Undo, Cut, Copy, Paste, Delete, SelectAll };

// Whether the command would do something on this widget now.
bool canEdit(const QWidget* target, EditCommand command);
// Does it; false when the widget is no text widget or the command cannot run.
bool applyEdit(QWidget* target, EditCommand command);

} // namespace orbilux
