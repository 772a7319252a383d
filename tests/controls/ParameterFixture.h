/*
 * Shared fixture for the parameter control tests: it builds the shell window and records, in
 * order, which diagram canvases emit repaintRequested. snapshot() collects the per-tab state, the
 * sol text, the yearly latitudes and every row's label and bar value. differences() turns a
 * mismatch into text, so that EXPECT_EQ against "" prints what differs. showTab clears the
 * recorded repaints, so a test must show its tab before it starts counting.
 */
#pragma once

#include "app/ShellFixture.h"

#include "controls/ParameterRows.h"
#include "toolkit/Canvas.h"
#include "toolkit/TabPanel.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace orbilux {

// Searches the rows in order and returns the first whose bar has this name. An unknown name throws
// std::invalid_argument carrying that name.
inline const ParameterRow& rowOf(const std::string& scrollBar)
{
    for (const ParameterRow& row : parameterRows())
        if (row.scrollBar == scrollBar)
            return row;
    throw std::invalid_argument(scrollBar);
}

// The per-tab parameter set of one tab, to compare what a change must leave alone.
struct TabParameters {
    double latitude, obliquity, eccentricity, precession;
    std::string latitudeText, obliquityText, eccentricityText, precessionText;
    // Defaulted member-wise comparison, so doubles must match exactly.
    bool operator==(const TabParameters&) const = default;
};

inline TabParameters parametersOf(const SimulationState& s, int tab)
{
    return {s.Latitude[tab], s.Obliquity[tab], s.Eccentricity[tab], s.Precession[tab],
            s.LatitudeOut[tab], s.ObliquityOut[tab], s.EccentricityOut[tab], s.PrecessionOut[tab]};
}

// Everything the parameter rows write: the state they own and their labels.
struct RowsSnapshot {
    // Indexed by tab number across all TabCount tabs, not only the tabs that have a diagram.
    std::array<TabParameters, SimulationState::TabCount> tabs;
    std::string dateOut;
    double yearlyLat1, yearlyLat2;
    // Keyed by control name, one entry for each row's out label and bar.
    std::map<std::string, QString> labels;
    std::map<std::string, int> bars;
    bool operator==(const RowsSnapshot&) const = default;
};

// Lets gtest and differences() print a tab as value and text pairs.
inline std::ostream& operator<<(std::ostream& out, const TabParameters& p)
{
    return out << p.latitude << " " << p.latitudeText << ", " << p.obliquity << " " << p.obliquityText << ", "
               << p.eccentricity << " " << p.eccentricityText << ", " << p.precession << " " << p.precessionText;
}

// What differs between two snapshots, one item a line; empty when they agree.
inline std::string differences(const RowsSnapshot& actual, const RowsSnapshot& expected)
{
    std::ostringstream out;
    for (int tab = 0; tab < SimulationState::TabCount; ++tab)
        if (!(actual.tabs[tab] == expected.tabs[tab]))
            out << "tab " << tab << ": " << actual.tabs[tab] << " instead of " << expected.tabs[tab] << "\n";
    if (actual.dateOut != expected.dateOut)
        out << "DateOut " << actual.dateOut << " instead of " << expected.dateOut << "\n";
    if (actual.yearlyLat1 != expected.yearlyLat1 || actual.yearlyLat2 != expected.yearlyLat2)
        out << "yearly latitudes " << actual.yearlyLat1 << ", " << actual.yearlyLat2 << " instead of "
            << expected.yearlyLat1 << ", " << expected.yearlyLat2 << "\n";
    // Only names found in expected are checked. at() throws if actual lacks one, which cannot
    // happen when both snapshots come from snapshot().
    for (const auto& [name, text] : expected.labels)
        if (actual.labels.at(name) != text)
            out << name << " " << actual.labels.at(name).toStdString() << " instead of " << text.toStdString() << "\n";
    for (const auto& [name, value] : expected.bars)
        if (actual.bars.at(name) != value)
            out << name << " " << actual.bars.at(name) << " instead of " << value << "\n";
    return out.str();
}

// Indexed by tab number minus one, so tab 1 gives PlanetOrbitCanvas.
inline constexpr const char* DiagramCanvases[] = {"PlanetOrbitCanvas", "PlanetViewCanvas", "DailyTrendsCanvas",
                                                   "YearlyTrendsCanvas", "EarthComparisonCanvas"};

class ParameterControls : public testing::Test, protected ShellFixture {
protected:
    // The canvases are connected after build(), so any repaint requested while the window is built
    // is not recorded.
    void SetUp() override
    {
        build();
        for (const char* name : DiagramCanvases)
            QObject::connect(window->controls().find<Canvas>(name), &Canvas::repaintRequested, [this, name] {
                repaints.push_back(name);
                if (onRepaintRequest)
                    onRepaintRequest(name);
            });
    }

    QScrollBar* bar(const std::string& name) { return window->controls().find<QScrollBar>(name); }
    QString label(const std::string& name) { return window->controls().find<QLabel>(name)->text(); }

    RowsSnapshot snapshot()
    {
        const SimulationState& s = window->state();
        // Fills the members in declaration order: tabs, the sol text, both yearly latitudes, then
        // the label and bar maps filled below.
        RowsSnapshot r{{}, s.DateOut, s.YearlyLat1, s.YearlyLat2, {}, {}};
        for (int tab = 0; tab < SimulationState::TabCount; ++tab)
            r.tabs[tab] = parametersOf(s, tab);
        for (const ParameterRow& row : parameterRows()) {
            r.labels[row.outLabel] = label(row.outLabel);
            r.bars[row.scrollBar] = bar(row.scrollBar)->value();
        }
        return r;
    }

    // Shows the window on the given tab and lets it paint.
    void showTab(int tab)
    {
        window->form().tabPanel()->setValue(tab);
        window->show();
        settle();
        repaints.clear();
    }

    // Runs the event loop five times, so that events posted while an earlier pass was handled also
    // get processed.
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    // A mouse event on a control, at a corner outside any drawn arrow.
    void mouse(const std::string& control, QEvent::Type type)
    {
        QWidget* target = window->controls().find(control);
        const QPointF at(1, 1);
        // A release event holds no buttons. Press and move events hold the left button.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    void press(const std::string& canvas, QEvent::Type type = QEvent::MouseButtonPress) { mouse(canvas, type); }

    // The diagram canvases asked to repaint, in order, since the tab was shown.
    std::vector<std::string> repaints;
    // Empty unless a test sets it. It is called after the name has been pushed onto repaints.
    std::function<void(const std::string& canvas)> onRepaintRequest;
};

} // namespace orbilux
