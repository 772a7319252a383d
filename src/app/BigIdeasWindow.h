#pragma once

#include "toolkit/Form.h"

namespace orbilux {

class TextArea;

// The second window: one large styled text area and a Close button that hides
// the window, keeping it as it is. Closing it from its title bar hides it and
// ends the instance: the next request makes a new one from its layout. What
// it shows is filled in from the logos.
class BigIdeasWindow : public Form {
    Q_OBJECT
public:
    // The one instance, made on the first request.
    static BigIdeasWindow* instance();
    // The instance if one has been made, without making one.
    static BigIdeasWindow* existing();

    TextArea* BigIdeasTextArea() const;

    void BigIdeasClosePushButton_Action();
    // The close step, run as the window closes from its title bar.
    void Event_Close();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    BigIdeasWindow();
    void Layout();
    void CreateControls();
};

} // namespace orbilux
