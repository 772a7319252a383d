#pragma once

#include "toolkit/Anchoring.h"
#include "toolkit/ControlRegistry.h"
#include "toolkit/GraphicsContext.h"
#include "toolkit/HandlerTable.h"
#include "toolkit/LayoutRecord.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace orbilux {

class TabPanel;

// A window's content area built from layout records: it makes each control
// (on itself or on a page of its tab panel), keeps it by name, joins its
// events to the handler table by name, and lays every control out from its
// design rectangle and locks whenever the area changes size.
class Form : public QWidget {
    Q_OBJECT
public:
    using PictureSource = std::function<const QImage*(const std::string& name)>;

    Form(QSize designSize, Rgb background, QWidget* parent = nullptr);
    ~Form() override;

    // Where backdrop pictures are asked for by name; unset, canvases get none.
    void setPictureSource(PictureSource source) { pictures_ = std::move(source); }

    // Makes the control of the record: empty widget, added under its name,
    // backdrop, record applied, events bound, in that order.
    QWidget* create(const LayoutRecord& record);

    // Chains the keyboard focus of each page by the records' tab indexes.
    void applyKeyboardOrder();

    ControlRegistry& controls() { return controls_; }
    const ControlRegistry& controls() const { return controls_; }
    HandlerTable& handlers() { return handlers_; }
    TabPanel* tabPanel() const { return tabPanel_; }
    QSize designSize() const { return anchoring_.designSize(); }

    // Shows the window restored, above the application's other windows, and
    // makes it the active one: a window shown again while it lies behind
    // another would change out of sight.
    void showInFront();

    // Places every control for a content area of this size.
    void layOut(QSize size) const { anchoring_.apply(size); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* parentFor(const LayoutRecord& record) const;

    struct FocusEntry {
        QWidget* widget;
        int page;
        int tabIndex;
    };

    ControlRegistry controls_;
    HandlerTable handlers_;
    Anchoring anchoring_;
    PictureSource pictures_;
    TabPanel* tabPanel_ = nullptr;
    std::vector<FocusEntry> focusOrder_;
};

} // namespace orbilux
