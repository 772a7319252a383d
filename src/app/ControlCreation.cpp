/*
 * Creates the main window's controls on form_ in six batches. Each _CreateControls method makes
 * its slice of the creation-ordered records: 30 records apiece, and 16 in the last batch.
 */
#include "app/ControlRecords.h"
#include "app/OrbiluxWindow.h"

#include <algorithm>

namespace orbilux {
namespace {

// Makes the controls first to last - 1 of the creation order.
void createControls(Form& form, std::size_t first, std::size_t last)
{
    // The list is built once, by whichever batch runs first, and shared by all. std::min keeps a
    // batch from reading past its end.
    static const std::vector<LayoutRecord> records = records::mainWindowRecords();
    for (std::size_t i = first; i < std::min(last, records.size()); ++i)
        form.create(records[i]);
}

} // namespace

void OrbiluxWindow::_CreateControls0()
{
    createControls(*form_, 0, 30);
}

void OrbiluxWindow::_CreateControls1()
{
    createControls(*form_, 30, 60);
}

void OrbiluxWindow::_CreateControls2()
{
    createControls(*form_, 60, 90);
}

void OrbiluxWindow::_CreateControls3()
{
    createControls(*form_, 90, 120);
}

void OrbiluxWindow::_CreateControls4()
{
    createControls(*form_, 120, 150);
}

void OrbiluxWindow::_CreateControls5()
{
    createControls(*form_, 150, 166);
}

} // namespace orbilux
