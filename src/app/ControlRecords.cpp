/*
 * Makes LayoutRecord values for each control kind. Every maker goes through base(), which fills
 * name, kind, page, tab index, position, size and locks, and then sets what all controls of its
 * kind share, such as a fixed height, the events they report and text defaults. mainWindowRecords
 * joins the six page tables into one list in creationOrder. It throws std::logic_error if a name
 * has two records, if a listed name has none, or if a record is never listed.
 */
#include "app/ControlRecords.h"

#include <map>
#include <stdexcept>

namespace orbilux::records {
namespace {

LayoutRecord base(const std::string& name, ControlKind kind, int page, int tabIndex, At at, int width, int height,
                  Locks locks)
{
    LayoutRecord r;
    r.name = name;
    r.kind = kind;
    r.page = page;
    r.tabIndex = tabIndex;
    r.left = at.left;
    r.top = at.top;
    r.width = width;
    r.height = height;
    r.locks = locks;
    return r;
}

} // namespace

LayoutRecord diagramCanvas(const std::string& name, int page, int tabIndex, At at, int width, int height)
{
    LayoutRecord r = base(name, ControlKind::Canvas, page, tabIndex, at, width, height, locksFrom("1111"));
    r.events = {ControlEvent::Paint};
    return r;
}

LayoutRecord stepCanvas(const std::string& name, int page, int tabIndex, At at, const std::string& helpTag)
{
    // Step buttons are fixed 20 by 20 canvases that paint themselves and take clicks. Their help
    // tag says what one press does.
    LayoutRecord r = base(name, ControlKind::Canvas, page, tabIndex, at, 20, 20, locksFrom("0110"));
    r.helpTag = helpTag;
    r.events = {ControlEvent::Paint, ControlEvent::MouseDown};
    return r;
}

LayoutRecord logoCanvas(const std::string& name, int page, int tabIndex, At at)
{
    // The canvas is 150 by 55, the size in points of the logo that make_resources draws. Clicks
    // are its only event.
    LayoutRecord r = base(name, ControlKind::Canvas, page, tabIndex, at, 150, 55, locksFrom("0011"));
    r.helpTag = LogoHelpTag;
    r.backdrop = LogoPicture;
    r.events = {ControlEvent::MouseDown};
    return r;
}

LayoutRecord scrollBar(const std::string& name, int page, int tabIndex, At at, int width, Range range, int pageStep,
                       const std::string& helpTag)
{
    // Scroll bars are fixed at 16 high and move one unit per arrow press. The Range supplies both
    // limits and the starting value, so ObliquityRange {0, 180, 47} starts the bar at 47.
    LayoutRecord r = base(name, ControlKind::ScrollBar, page, tabIndex, at, width, 16, locksFrom("0110"));
    r.minimum = range.minimum;
    r.maximum = range.maximum;
    r.value = range.value;
    r.lineStep = 1;
    r.pageStep = pageStep;
    r.helpTag = helpTag;
    r.events = {ControlEvent::ValueChanged};
    return r;
}

LayoutRecord label(const std::string& name, int page, int tabIndex, At at, int width, const std::string& text,
                   TextAlign align, Rgb color, int size, bool bold, bool multiline)
{
    LayoutRecord r = base(name, ControlKind::Label, page, tabIndex, at, width, 20, locksFrom("0110"));
    r.text = text;
    r.align = align;
    r.textColor = color;
    r.textSize = size;
    r.bold = bold;
    r.multiline = multiline;
    return r;
}

LayoutRecord popupMenu(const std::string& name, int page, int tabIndex, At at, int width,
                       std::vector<std::string> items)
{
    LayoutRecord r = base(name, ControlKind::PopupMenu, page, tabIndex, at, width, 20, locksFrom("0110"));
    r.items = std::move(items);
    r.value = 0;
    r.textSize = 16;
    r.events = {ControlEvent::Change};
    return r;
}

LayoutRecord checkBox(const std::string& name, int page, int tabIndex, At at, int width, const std::string& caption,
                      bool checked, const std::string& helpTag)
{
    LayoutRecord r = base(name, ControlKind::CheckBox, page, tabIndex, at, width, 20, locksFrom("0110"));
    r.text = caption;
    r.checked = checked;
    r.helpTag = helpTag;
    r.textSize = 16;
    r.events = {ControlEvent::Action};
    return r;
}

LayoutRecord textArea(const std::string& name, int page, int tabIndex, At at, int width, int height)
{
    // Text areas list no events. BigIdeasWindow replaces the white back colour and the locks after
    // this call returns.
    LayoutRecord r = base(name, ControlKind::TextArea, page, tabIndex, at, width, height, locksFrom("0111"));
    r.textSize = 18;
    r.textColor = Black;
    r.backColor = Rgb{255, 255, 255};
    r.multiline = true;
    return r;
}

LayoutRecord pushButton(const std::string& name, int page, int tabIndex, At at, int width, const std::string& caption)
{
    LayoutRecord r = base(name, ControlKind::PushButton, page, tabIndex, at, width, 20, locksFrom("0110"));
    r.text = caption;
    r.textSize = 16;
    r.events = {ControlEvent::Action};
    return r;
}

LayoutRecord resetButton(const std::string& name, int page, int tabIndex, At at, int width)
{
    return pushButton(name, page, tabIndex, at, width, "Reset to Earth's Orbit");
}

std::vector<LayoutRecord> mainWindowRecords()
{
    // The map is keyed by name, so emplace fails on a second record with the same name, even one
    // from another page's table, and that failure throws.
    std::map<std::string, LayoutRecord> byName;
    // Each entry is a table function. Its vector is a temporary kept alive for the loop, so its
    // records can be moved into the map.
    for (auto table : {panelOverviewAboutControls, planetOrbitControls, planetViewControls, dailyTrendsControls,
                       yearlyTrendsControls, earthComparisonControls})
        for (LayoutRecord& r : table())
            if (!byName.emplace(r.name, std::move(r)).second)
                throw std::logic_error("two records for one control");

    std::vector<LayoutRecord> ordered;
    // Each found record is erased from the map, so a name listed twice in creationOrder fails on
    // the second lookup with "no record for".
    for (const std::string& name : creationOrder()) {
        const auto it = byName.find(name);
        if (it == byName.end())
            throw std::logic_error("no record for " + name);
        ordered.push_back(std::move(it->second));
        byName.erase(it);
    }
    // Whatever remains was in a table but not in creationOrder. Because the map is sorted, the
    // reported name is the alphabetically first of those left over.
    if (!byName.empty())
        throw std::logic_error("a record that is never created: " + byName.begin()->first);
    return ordered;
}

} // namespace orbilux::records
