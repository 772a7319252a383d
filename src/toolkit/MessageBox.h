#pragma once

#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace orbilux {

// Shows a modal message with one text and an OK button, and returns when the
// user has closed it. CR (code 13) in the text starts a new line.
void showMessage(const std::string& text);

// The text as the message box shows it.
QString messageDisplayText(const std::string& text);

// While one exists, messages go to it instead of a dialog, so tests never
// wait for a click. The innermost capture wins.
class MessageCapture {
public:
    MessageCapture();
    ~MessageCapture();
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    const std::vector<std::string>& messages() const { return messages_; }

private:
    friend void showMessage(const std::string&);
    std::vector<std::string> messages_;
    MessageCapture* outer_;
};

} // namespace orbilux
