#pragma once

namespace orbilux {

// A point of a diagram in real pixel coordinates.
struct PointD {
    double x = 0;
    double y = 0;
};

} // namespace orbilux
