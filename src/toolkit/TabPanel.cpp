/*
 * Keeps a QTabBar above a list of full-size page widgets; the bar's currentChanged signal drives
 * which page is visible and the panel's changed signal. Resizing keeps every page at the full
 * panel size and re-centres the bar, and painting draws the frame given by paneRect.
 */
#include "toolkit/TabPanel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QTabBar>
#include <QToolTip>

#include <algorithm>

namespace orbilux {

TabPanel::TabPanel(QWidget* parent) : QWidget(parent), bar_(new QTabBar(this))
{
    // The panel draws its own frame, so the bar's base line is turned off.
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    bar_->setUsesScrollButtons(false);
    connect(bar_, &QTabBar::currentChanged, this, [this](int index) {
        showPage(index);
        emit changed(index);
    });
}

// Each call adds to the existing tabs and pages rather than replacing them.
void TabPanel::setTabs(const std::vector<std::string>& captions)
{
    for (const std::string& caption : captions) {
        auto* page = new QWidget(this);
        page->setObjectName(QString::fromStdString(caption));
        page->setGeometry(rect());
        page->hide();
        pages_.push_back(page);
        bar_->addTab(QString::fromStdString(caption));
    }
    // Pages created after the bar would stack above it, so the bar is raised back on top.
    bar_->raise();
    // With no tabs the current index is -1, and no page is shown.
    showPage(bar_->currentIndex());
    placeBar();
}

QWidget* TabPanel::page(int index) const
{
    // An index out of range gives nullptr.
    return index >= 0 && index < count() ? pages_[std::size_t(index)] : nullptr;
}

int TabPanel::value() const
{
    return bar_->currentIndex();
}

void TabPanel::setValue(int index)
{
    bar_->setCurrentIndex(index);
}

void TabPanel::showPage(int index)
{
    for (int i = 0; i < count(); ++i)
        pages_[std::size_t(i)]->setVisible(i == index);
}

void TabPanel::placeBar()
{
    bar_->setFont(font());
    const QSize hint = bar_->sizeHint();
    // Centred horizontally, 6 pixels down: a 400-wide panel and a 250-wide hint put the bar at x
    // 75.
    bar_->setGeometry((width() - hint.width()) / 2, 6, hint.width(), hint.height());
}

bool TabPanel::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        // Qt hands the tip request of a control without a tip on to its
        // parents; the diagram under the pointer would then offer "Big Ideas".
        QWidget* under = childAt(static_cast<QHelpEvent*>(event)->pos());
        // childAt gives the deepest widget at the point, so any control on a page, or inside one,
        // counts as not bare.
        const bool bare = !under || under == bar_ || std::find(pages_.begin(), pages_.end(), under) != pages_.end();
        if (!bare) {
            QToolTip::hideText();
            // Consuming the event stops the request there, so the panel's own tip is not shown.
            return true;
        }
    }
    return QWidget::event(event);
}

void TabPanel::resizeEvent(QResizeEvent*)
{
    for (QWidget* page : pages_)
        page->setGeometry(rect());
    placeBar();
}

QRect TabPanel::paneRect() const
{
    // With the bar at y 6 and 24 high, QRect's integer centre gives a top of 17.
    const int top = bar_->geometry().center().y();
    return QRect(QPoint(2, top), QPoint(width() - 3, height() - 3));
}

void TabPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(paneRect().adjusted(0, 0, -1, -1)); // a 1-pixel outline on the rectangle's own pixels
}

} // namespace orbilux
