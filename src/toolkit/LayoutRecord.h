#pragma once

#include "toolkit/GraphicsContext.h"

#include <optional>
#include <string>
#include <vector>

namespace orbilux {

// The kinds of control a form is built from.
enum class ControlKind { TabPanel, Canvas, ScrollBar, Slider, Label, PopupMenu, CheckBox, TextArea, PushButton };

enum class TextAlign { Left = 0, Center = 1, Right = 2 };

// Which window edges a control keeps its distance to when the window is
// resized; locked to two opposite edges it stretches.
struct Locks {
    bool left = false;
    bool top = false;
    bool right = false;
    bool bottom = false;
    friend bool operator==(const Locks&, const Locks&) = default;
};

// Locks from four digits in the order left, top, right, bottom: "0110".
constexpr Locks locksFrom(const char (&digits)[5])
{
    return {digits[0] == '1', digits[1] == '1', digits[2] == '1', digits[3] == '1'};
}

// The events a control can raise. A handler is named by the control's name,
// an underscore and the event's name: "SolScrollBarA_ValueChanged".
enum class ControlEvent { Change, Action, ValueChanged, Paint, MouseDown };

const char* eventName(ControlEvent event);

// The initial properties of one control: where it lies, how it follows the
// window's edges, what it shows and which events it raises. One factory
// turns a record into a widget (ControlFactory.h).
struct LayoutRecord {
    std::string name;
    ControlKind kind = ControlKind::Label;
    int page = 0;     // 0: on the window itself; k: page k of the tab panel, from 1
    int tabIndex = 0; // keyboard order within the page
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    Locks locks;
    std::string text;               // label text, check box or button caption
    std::vector<std::string> items; // tab captions, popup menu items
    int minimum = 0;                // scroll bar and slider range and value;
    int maximum = 0;                // value is also the tab panel's page and
    int value = 0;                  // the popup menu's selected item
    int lineStep = 1;
    int pageStep = 1;
    bool checked = false;
    TextAlign align = TextAlign::Left;
    std::string font = "Helvetica";
    int textSize = 0; // design pixels; 0 keeps the toolkit's size
    bool bold = false;
    Rgb textColor{0, 0, 0};
    std::optional<Rgb> backColor;
    bool multiline = false;
    bool isDefault = false;       // push button answering Return
    std::string helpTag;          // tip text; empty: none
    std::string backdrop;         // canvas: name of its backdrop picture; empty: none
    std::vector<ControlEvent> events; // bound in this order, after the record is applied
};

} // namespace orbilux
