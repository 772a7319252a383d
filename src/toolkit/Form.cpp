/*
 * Builds a window's controls record by record through the factory, keeps each one in the registry,
 * the anchoring and a focus list, and lays them out again on every resize. A record for a page
 * needs the tab panel to be created before it. applyKeyboardOrder chains only the controls created
 * before it runs.
 */
#include "toolkit/Form.h"

#include "toolkit/Canvas.h"
#include "toolkit/ControlFactory.h"
#include "toolkit/TabPanel.h"

#include <QResizeEvent>

#include <algorithm>
#include <stdexcept>

namespace orbilux {

Form::Form(QSize designSize, Rgb background, QWidget* parent) : QWidget(parent), anchoring_(designSize)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(background.r, background.g, background.b));
    setPalette(palette);
    setAutoFillBackground(true);
    resize(designSize);
}

Form::~Form()
{
    // The controls call into the handler table: let them go before it does.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

QWidget* Form::parentFor(const LayoutRecord& record) const
{
    if (record.page == 0)
        return const_cast<Form*>(this);
    QWidget* page = tabPanel_ ? tabPanel_->page(record.page - 1) : nullptr;
    // A page record made before any tab panel exists throws, and so does a page number beyond the
    // panel's pages.
    if (!page)
        throw std::logic_error(record.name + ": no page " + std::to_string(record.page));
    return page;
}

QWidget* Form::create(const LayoutRecord& record)
{
    QWidget* control = makeControl(record.kind, parentFor(record));
    control->setObjectName(QString::fromStdString(record.name));
    controls_.add(control);

    // Only a Canvas gets a backdrop, since find<Canvas> is null for other kinds. A picture the
    // source does not supply is skipped.
    if (!record.backdrop.empty() && pictures_)
        if (auto* canvas = controls_.find<Canvas>(record.name))
            if (const QImage* picture = pictures_(record.backdrop))
                canvas->setBackdrop(*picture);

    QWidget* found = controls_.find(record.name);
    anchoring_.add(found, QRect(record.left, record.top, record.width, record.height), record.locks);
    applyRecord(found, record);
    bindEvents(controls_.find(record.name), record, handlers_);

    if (record.kind == ControlKind::TabPanel && !tabPanel_)
        tabPanel_ = static_cast<TabPanel*>(control);
    focusOrder_.push_back({control, record.page, record.tabIndex});
    return control;
}

void Form::applyKeyboardOrder()
{
    std::vector<FocusEntry> order = focusOrder_;
    // The sort is stable, so controls with the same page and tab index keep their creation order.
    // Example: (page 1, tab 2), (0, 1), (1, 0) sort to (0, 1), (1, 0), (1, 2).
    std::stable_sort(order.begin(), order.end(), [](const FocusEntry& a, const FocusEntry& b) {
        return a.page != b.page ? a.page < b.page : a.tabIndex < b.tabIndex;
    });
    QWidget* previous = nullptr;
    int previousPage = -1;
    for (const FocusEntry& entry : order) {
        if (entry.widget->focusPolicy() == Qt::NoFocus)
            continue;
        // Chains within one page only, so the sorted example links just (1, 0) to (1, 2). Controls
        // with NoFocus are skipped without breaking the chain.
        if (previous && entry.page == previousPage)
            QWidget::setTabOrder(previous, entry.widget);
        previous = entry.widget;
        previousPage = entry.page;
    }
}

void Form::showInFront()
{
    // Clears only the minimized flag, keeping a maximized or full-screen state.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void Form::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut(event->size());
}

} // namespace orbilux
