#pragma once

namespace orbilux {

// Qt's raster painting can leave the upper halves of the wide vector
// registers marked in use. Until they are cleared, every plain SSE
// instruction after it, all of our maths and the maths library's, runs
// many times slower on recent x86 cores. Call this after handing work to
// Qt and before computing; it costs a cycle, and nothing off x86 or on a
// processor without AVX.
void clearWideVectorState();

} // namespace orbilux
