/*
 * Lays controls out by their edge locks. Each place is recomputed from the design rectangle and
 * the container's growth over its design size.
 */
#include "toolkit/Anchoring.h"

#include <algorithm>

namespace orbilux {
namespace {

// One axis: start and length from the design values and the growth d.
void anchorAxis(bool lockStart, bool lockEnd, int d, int& start, int& length)
{
    // When 100 px wider, a right-locked control moves 100 right and a control locked to both sides
    // widens by 100. A control locked only at its start, or not at all, stays put.
    if (lockStart && lockEnd)
        length += d;
    else if (lockEnd)
        start += d;
}

} // namespace

QRect anchoredRect(const QRect& design, Locks locks, QSize designSize, QSize size)
{
    int x = design.x();
    int y = design.y();
    int w = design.width();
    int h = design.height();
    anchorAxis(locks.left, locks.right, size.width() - designSize.width(), x, w);
    anchorAxis(locks.top, locks.bottom, size.height() - designSize.height(), y, h);
    // A container smaller than its design can drive a length negative; it is clamped to 0.
    return QRect(x, y, std::max(w, 0), std::max(h, 0));
}

void Anchoring::add(QWidget* widget, const QRect& design, Locks locks)
{
    anchors_.push_back({widget, design, locks});
    widget->setGeometry(design);
}

void Anchoring::apply(QSize size) const
{
    // QPointer becomes null once its widget is deleted, so deleted controls are skipped.
    for (const Anchor& a : anchors_)
        if (a.widget)
            a.widget->setGeometry(anchoredRect(a.design, a.locks, designSize_, size));
}

} // namespace orbilux
