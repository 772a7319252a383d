#pragma once

namespace orbilux {

// Where the main window opens on a screen. A screen lower than the minimum
// height + 20 gets the window at its minimum height; otherwise the height is
// left alone. The window sits 20 below the vertical middle and in the
// horizontal middle, truncated toward zero; it may start above or left of the
// screen (negative), which the platform is left to handle. The width is never
// fitted.
struct WindowPlacement {
    int top;
    int left;
    int height;
    bool fitted; // the height became the minimum height
};

WindowPlacement placeWindow(int screenWidth, int screenHeight, int width, int height, int minHeight);

} // namespace orbilux
