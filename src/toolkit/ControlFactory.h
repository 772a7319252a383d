#pragma once

#include "toolkit/LayoutRecord.h"

class QWidget;

namespace orbilux {

class HandlerTable;

// The one place a layout record becomes a control, in three steps that must
// stay apart: make the empty widget of the record's kind, apply the record
// (a scroll bar's range before its value, so a value outside the default
// range survives), and only then join its events to the handler table, so
// the starting values raise nothing. Form::create runs them in order.
QWidget* makeControl(ControlKind kind, QWidget* parent);
void applyRecord(QWidget* control, const LayoutRecord& record);
void bindEvents(QWidget* control, const LayoutRecord& record, HandlerTable& handlers);

} // namespace orbilux
