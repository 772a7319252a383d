/*
 * Computes the window's placement in one pure function from the sizes passed in.
 */
#include "app/WindowPlacement.h"

#include <cmath>

namespace orbilux {

WindowPlacement placeWindow(int screenWidth, int screenHeight, int width, int height, int minHeight)
{
    WindowPlacement p{};
    p.fitted = screenHeight < minHeight + 20;
    p.height = p.fitted ? minHeight : height;
    // Example: screen height 1080, height 700, minimum height 600, not fitted: top = trunc(20 +
    // 190) = 210.
    p.top = int(std::trunc(20 + (double(screenHeight) - p.height) * 0.5));
    p.left = int(std::trunc((double(screenWidth) - width) * 0.5));
    return p;
}

} // namespace orbilux
