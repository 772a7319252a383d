// Test entry point for everything that needs a Qt application (fonts,
// widgets, painting). CTest runs these on the offscreen platform.
#include "toolkit/Fonts.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    orbilux::installFontSubstitutes();
    return RUN_ALL_TESTS();
}
