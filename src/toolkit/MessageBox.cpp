/*
 * Shows messages in a modal box, or appends them to the innermost live MessageCapture; the
 * captures form a stack through outer_.
 */
#include "toolkit/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace orbilux {
namespace {
MessageCapture* currentCapture = nullptr;
}

MessageCapture::MessageCapture() : outer_(currentCapture)
{
    currentCapture = this;
}

MessageCapture::~MessageCapture()
{
    // Restores the enclosing capture, so captures must end in the reverse order of their creation.
    currentCapture = outer_;
}

QString messageDisplayText(const std::string& text)
{
    QString shown = QString::fromStdString(text);
    // Each CR becomes a newline, so "a\r\nb" shows a blank line between a and b.
    shown.replace(QChar('\r'), QChar('\n'));
    return shown;
}

void showMessage(const std::string& text)
{
    if (currentCapture) {
        // Stored as given, before any CR conversion.
        currentCapture->messages_.push_back(text);
        return;
    }
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QApplication::applicationName());
    box.setText(messageDisplayText(text));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

} // namespace orbilux
