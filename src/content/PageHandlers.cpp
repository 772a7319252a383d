/*
 * Connects the Overview and About canvases to their drawing. Each paint reads the controls afresh
 * and draws. A change in the Overview popup only requests a repaint, so the new page arrives
 * through the paint handler.
 */
#include "content/PageHandlers.h"

#include "content/AboutPage.h"
#include "content/OverviewPages.h"
#include "toolkit/Canvas.h"
#include "toolkit/ControlRegistry.h"
#include "toolkit/HandlerTable.h"

namespace orbilux {

void installPageHandlers(HandlerTable& handlers, const ControlRegistry& controls, PictureLibrary& pictures)
{
    // The lambdas hold references, so controls and pictures must outlive every handler installed
    // here.
    handlers.installPaint("IntroductionCanvas_Paint", [&controls, &pictures](GraphicsContext& g) {
        DrawOverviewPage(g, overviewOptions(controls), pictures);
    });
    // Nothing is drawn here; the repaint runs IntroductionCanvas_Paint, which reads the new popup
    // item.
    handlers.install("IntroductionPopupMenu_Change",
                     [&controls] { controls.find<Canvas>("IntroductionCanvas")->requestRepaint(); });
    handlers.installPaint("AboutCanvas_Paint", [&controls, &pictures](GraphicsContext& g) {
        // The page's layout height comes from the canvas found in the registry, not from g.
        DrawAboutPage(g, controls.find<Canvas>("AboutCanvas")->height(), pictures);
    });
}

} // namespace orbilux
