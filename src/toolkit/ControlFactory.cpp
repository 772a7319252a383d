/*
 * Builds widgets from layout records. makeControl creates the widget for a kind, and applyRecord
 * pushes the record's tooltip, font, text, colours, ranges and items onto it. bindEvents wires
 * each listed event to the handler table under a name built from the control's name and the event.
 * applyRecord's static casts rely on the widget having come from makeControl with the record's
 * kind.
 */
#include "toolkit/ControlFactory.h"

#include "toolkit/Canvas.h"
#include "toolkit/Fonts.h"
#include "toolkit/HandlerTable.h"
#include "toolkit/PopupMenu.h"
#include "toolkit/ScrollBar.h"
#include "toolkit/TabPanel.h"
#include "toolkit/TextArea.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <stdexcept>

namespace orbilux {
namespace {

QColor toQColor(Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

Qt::Alignment toQt(TextAlign align)
{
    switch (align) {
    case TextAlign::Center:
        // Left, and any value outside the enum, reaches the left-aligned default after the switch.
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case TextAlign::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case TextAlign::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

QStringList toQt(const std::vector<std::string>& items)
{
    QStringList list;
    for (const std::string& item : items)
        list << QString::fromStdString(item);
    return list;
}

void applyRange(QAbstractSlider* slider, const LayoutRecord& r)
{
    // Range first, because setValue clamps against the current range; set earlier, it would clamp
    // against the default one.
    slider->setRange(r.minimum, r.maximum);
    slider->setSingleStep(r.lineStep);
    slider->setPageStep(r.pageStep);
    slider->setValue(r.value);
}

void setColor(QWidget* w, QPalette::ColorRole role, Rgb color)
{
    // Copies the widget's palette, so only this one role changes.
    QPalette palette = w->palette();
    palette.setColor(role, toQColor(color));
    w->setPalette(palette);
}

} // namespace

QWidget* makeControl(ControlKind kind, QWidget* parent)
{
    switch (kind) {
    case ControlKind::TabPanel:
        return new TabPanel(parent);
    case ControlKind::Canvas:
        return new Canvas(parent);
    case ControlKind::ScrollBar:
        return new ScrollBar(parent);
    case ControlKind::Slider: {
        auto* slider = new QSlider(Qt::Horizontal, parent);
        slider->setFocusPolicy(Qt::StrongFocus);
        slider->setTickPosition(QSlider::NoTicks);
        // With tracking, valueChanged fires continually while the thumb is dragged, not just on
        // release.
        slider->setTracking(true);
        return slider;
    }
    case ControlKind::Label:
        return new QLabel(parent);
    case ControlKind::PopupMenu:
        return new PopupMenu(parent);
    case ControlKind::CheckBox:
        return new QCheckBox(parent);
    case ControlKind::TextArea:
        return new TextArea(parent);
    case ControlKind::PushButton: {
        auto* button = new QPushButton(parent);
        // Without auto-default, focus never makes the button the default; only the record's
        // isDefault does.
        button->setAutoDefault(false);
        return button;
    }
    }
    // Reached only by a value outside the listed kinds.
    throw std::logic_error("unknown control kind");
}

void applyRecord(QWidget* control, const LayoutRecord& r)
{
    control->setToolTip(QString::fromStdString(r.helpTag));
    // A size of 0 or less keeps the inherited font.
    if (r.textSize > 0)
        control->setFont(designFont(r.font, r.textSize, r.bold));
    const QString text = QString::fromStdString(r.text);

    switch (r.kind) {
    case ControlKind::TabPanel: {
        auto* panel = static_cast<TabPanel*>(control);
        panel->setTabs(r.items);
        panel->setValue(r.value);
        break;
    }
    case ControlKind::Canvas:
        break;
    case ControlKind::ScrollBar:
    case ControlKind::Slider:
        applyRange(static_cast<QAbstractSlider*>(control), r);
        break;
    case ControlKind::Label: {
        auto* label = static_cast<QLabel*>(control);
        label->setText(text);
        label->setAlignment(toQt(r.align));
        label->setWordWrap(r.multiline);
        setColor(label, QPalette::WindowText, r.textColor);
        break;
    }
    case ControlKind::PopupMenu: {
        auto* popup = static_cast<QComboBox*>(control);
        // addItems appends, so applying a record twice lists its items twice.
        popup->addItems(toQt(r.items));
        popup->setCurrentIndex(r.value);
        break;
    }
    case ControlKind::CheckBox: {
        auto* box = static_cast<QCheckBox*>(control);
        box->setText(text);
        box->setChecked(r.checked);
        break;
    }
    case ControlKind::TextArea: {
        auto* area = static_cast<TextArea*>(control);
        area->replaceText(r.text);
        setColor(area, QPalette::Text, r.textColor);
        // With no back colour, the Base role keeps its inherited value.
        if (r.backColor)
            setColor(area, QPalette::Base, *r.backColor);
        break;
    }
    case ControlKind::PushButton: {
        auto* button = static_cast<QPushButton*>(control);
        button->setText(text);
        button->setDefault(r.isDefault);
        break;
    }
    }
}

void bindEvents(QWidget* control, const LayoutRecord& r, HandlerTable& handlers)
{
    // The lambdas capture the table's address and the name by value, so the table must outlive
    // every bound control.
    HandlerTable* table = &handlers;
    for (ControlEvent event : r.events) {
        const std::string name = HandlerTable::handlerName(r.name, event);
        // Connections use the control as context, so they end when it is destroyed.
        auto raise = [table, name] { table->raise(name); };
        bool bound = false;
        switch (event) {
        case ControlEvent::Change:
            if (auto* panel = qobject_cast<TabPanel*>(control))
                bound = static_cast<bool>(QObject::connect(panel, &TabPanel::changed, control, raise));
            else if (auto* popup = qobject_cast<QComboBox*>(control))
                bound = static_cast<bool>(QObject::connect(popup, &QComboBox::currentIndexChanged, control, raise));
            break;
        case ControlEvent::Action:
            if (auto* box = qobject_cast<QCheckBox*>(control))
                bound = static_cast<bool>(QObject::connect(box, &QCheckBox::toggled, control, raise));
            else if (auto* button = qobject_cast<QPushButton*>(control))
                bound = static_cast<bool>(QObject::connect(button, &QPushButton::clicked, control, raise));
            break;
        case ControlEvent::ValueChanged:
            // ScrollBar is treated as a QAbstractSlider, as applyRecord also does, so this one
            // branch serves both kinds.
            if (auto* slider = qobject_cast<QAbstractSlider*>(control))
                bound = static_cast<bool>(QObject::connect(slider, &QAbstractSlider::valueChanged, control, raise));
            break;
        case ControlEvent::Paint:
            // A canvas has a single paint handler and a single press handler; binding again
            // replaces the earlier one.
            if (auto* canvas = qobject_cast<Canvas*>(control)) {
                canvas->setPaintHandler([table, name](GraphicsContext& gc) { table->paint(name, gc); });
                bound = true;
            }
            break;
        case ControlEvent::MouseDown:
            if (auto* canvas = qobject_cast<Canvas*>(control)) {
                canvas->setPressHandler([table, name](int x, int y) { return table->mouseDown(name, x, y); });
                bound = true;
            }
            break;
        }
        // For example, Paint on a label or ValueChanged on a check box throws, naming the control
        // and the event.
        if (!bound)
            throw std::logic_error(r.name + " cannot raise " + eventName(event));
        // A binding is noted only once it has succeeded.
        handlers.noteBinding(name, event);
    }
}

} // namespace orbilux
