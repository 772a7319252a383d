#pragma once

#include <QWidget>

#include <string>
#include <vector>

class QTabBar;

namespace orbilux {

// A row of tabs over a stack of pages, each page as large as the panel and at
// its origin, so a control placed on a page at (x, y) lies at (x, y) of the
// panel: the tab bar simply lies over the pages' top edge. Only the current
// page and its controls are shown. value() counts the tabs from 0. The
// panel's tip shows over its tabs and bare pages only: a control without a
// tip of its own shows none, rather than the panel's.
class TabPanel : public QWidget {
    Q_OBJECT
public:
    explicit TabPanel(QWidget* parent = nullptr);

    void setTabs(const std::vector<std::string>& captions);
    int count() const { return int(pages_.size()); }
    QWidget* page(int index) const;
    QTabBar* tabBar() const { return bar_; }

    int value() const;
    void setValue(int index);

    // The frame the pages lie in: from the tabs' middle to two points inside
    // the panel's edges, so the controls placed near the right edge stay clear of it.
    QRect paneRect() const;

signals:
    void changed(int index);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showPage(int index);
    void placeBar();

    QTabBar* bar_;
    std::vector<QWidget*> pages_;
};

} // namespace orbilux
