#include "toolkit/Canvas.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace orbilux {
namespace {

TEST(CanvasTest, RepaintRequestIsAnnouncedAndPaintsLater)
{
    Canvas canvas;
    canvas.resize(20, 20);
    int paints = 0;
    int requests = 0;
    canvas.setPaintHandler([&](GraphicsContext&) { ++paints; });
    QObject::connect(&canvas, &Canvas::repaintRequested, [&] { ++requests; });
    canvas.show();
    QApplication::processEvents();
    paints = 0;

    canvas.requestRepaint();
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(paints, 0); // never drawn from inside the request
    for (int i = 0; i < 5 && paints == 0; ++i)
        QApplication::processEvents();
    EXPECT_GT(paints, 0);
}

} // namespace
} // namespace orbilux
