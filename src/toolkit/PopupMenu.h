#pragma once

#include <QComboBox>

namespace orbilux {

// A popup menu whose closed face shows the chosen item whole in the layout's
// 20 points. The style's edit field leaves 16 of them to a 16-pixel font and
// cuts off the descenders ("Challenges", "Hours Daylight"); here the text is
// centred on its ink within the frame instead, and an item wider than the
// field ends in an ellipsis rather than in half a letter.
class PopupMenu : public QComboBox {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget* parent = nullptr);

    // The chosen item as the closed menu shows it.
    QString shownText() const;
    // Where it is drawn: the left end of its baseline.
    QPoint textOrigin() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect textField() const;
};

} // namespace orbilux
