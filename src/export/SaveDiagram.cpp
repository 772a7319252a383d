/*
 * Renders a tab's diagram into an off-screen image of fixed size and hands it to an exporter,
 * reporting the outcome in a message box. tabDiagramDrawing decides which tabs have a diagram. For
 * any other tab nothing is drawn and the user is told.
 */
#include "export/SaveDiagram.h"

#include "export/TabDiagrams.h"
#include "model/SimulationState.h"
#include "toolkit/MessageBox.h"
#include "toolkit/PainterContext.h"
#include "toolkit/PictureExport.h"

#include <QPainter>

namespace orbilux {

// Returns a null QImage for a tab without a drawing. Otherwise it returns a DiagramPictureWidth by
// DiagramPictureHeight image.
QImage drawDiagramPicture(SimulationState& state, const ControlRegistry& controls, int tab)
{
    const TabDiagramDrawing draw = tabDiagramDrawing(tab);
    if (!draw)
        return QImage();
    // A new image holds whatever the memory held: give it a white ground
    // before anything is drawn.
    QImage picture(DiagramPictureWidth, DiagramPictureHeight, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    PainterContext g(painter, picture.width(), picture.height());
    draw(g, state, controls, tab);
    // The painter is ended before the image is returned, so all drawing has reached it.
    painter.end();
    return picture;
}

// Returns false only when the tab has no diagram. A failed export still returns true, after its
// own message.
bool SaveDiagram(SimulationState& state, const ControlRegistry& controls, int tab, const PictureExport& exporter)
{
    // This check runs before drawing, so a tab with no diagram gets this message instead of having
    // a null image exported.
    if (!tabDiagramDrawing(tab)) {
        showMessage("Picture can't be saved from this tab panel.");
        return false;
    }
    const QImage picture = drawDiagramPicture(state, controls, tab);
    if (exporter.exportPicture(picture))
        showMessage("Picture was saved");
    else
        showMessage("Picture was not saved" + state.CR + state.CR
                    + "If using PC and image not saved, check that have a recent version of QuickTime.  If not, "
                      "save as BMP file.");
    return true;
}

} // namespace orbilux
