#pragma once

#include "toolkit/Form.h"

namespace orbilux {

class TextArea;

// The second window: one large styled text area and a Close button that hides
// the window. Closing it from its title bar hides it too; it is made once and
// kept for the rest of the run. What it shows is filled in from the logos.
class BigIdeasWindow : public Form {
    Q_OBJECT
public:
    // The one instance, made on the first request.
    static BigIdeasWindow* instance();
    // The instance if one has been made, without making one.
    static BigIdeasWindow* existing();

    TextArea* BigIdeasTextArea() const;

    void BigIdeasClosePushButton_Action();

private:
    BigIdeasWindow();
    void Layout();
    void CreateControls();
};

} // namespace orbilux
