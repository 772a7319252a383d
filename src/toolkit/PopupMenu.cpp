#include "toolkit/PopupMenu.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace orbilux {

PopupMenu::PopupMenu(QWidget* parent) : QComboBox(parent) {}

QRect PopupMenu::textField() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
}

QString PopupMenu::shownText() const
{
    return fontMetrics().elidedText(currentText(), Qt::ElideRight, textField().width() - 2);
}

QPoint PopupMenu::textOrigin() const
{
    // Capitals above the baseline and the deepest descender below it, centred
    // in the whole height: the font's ascent also counts room for accents.
    const QFontMetrics metrics = fontMetrics();
    const int descent = metrics.tightBoundingRect(QStringLiteral("gjpqy")).bottom();
    return {textField().left() + 1, (height() + metrics.capHeight() - descent + 1) / 2};
}

void PopupMenu::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear(); // the frame and arrow only; the text follows
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(textOrigin(), shownText());
}

} // namespace orbilux
