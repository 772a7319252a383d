#pragma once

#include "toolkit/LayoutRecord.h"

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <vector>

namespace orbilux {

// Where a control designed at `design` in a container of `designSize` lies
// when the container is `size`: a control locked to an edge keeps its
// distance to it, locked to both opposite edges it stretches, locked to
// neither it stays where it was designed. Always from the design rectangle,
// so no rounding creeps in over many resizes.
QRect anchoredRect(const QRect& design, Locks locks, QSize designSize, QSize size);

// Keeps each control's design rectangle and locks, and lays them all out for
// a new container size.
class Anchoring {
public:
    explicit Anchoring(QSize designSize) : designSize_(designSize) {}

    void add(QWidget* widget, const QRect& design, Locks locks);
    void apply(QSize size) const;
    QSize designSize() const { return designSize_; }

private:
    struct Anchor {
        QPointer<QWidget> widget;
        QRect design;
        Locks locks;
    };
    QSize designSize_;
    std::vector<Anchor> anchors_;
};

} // namespace orbilux
