/*
 * Times repaints of the five Overview pages and of the About page through benchRepaints, each into
 * a picture of that page's design size. Every page and every iteration draws from one picture
 * library, which is read from the build's runtime directory.
 */
#include "DiagramBench.h"

#include "content/AboutPage.h"
#include "content/OverviewPages.h"
#include "toolkit/PictureLibrary.h"

namespace {

// The pictures as the build leaves them beside the executable.
orbilux::PictureLibrary& builtPictures()
{
    // As a function-local static it is built on the first call, which falls inside the first timed
    // repaint, and every later call reuses it.
    static orbilux::PictureLibrary pictures({QStringLiteral(ORBILUX_RUNTIME_DIR "/pictures")});
    return pictures;
}

// Each Overview page at the canvas's design size, 962 × 561.
void BM_OverviewPage(benchmark::State& bench)
{
    const orbilux::OverviewOptions options{int(bench.range(0)), orbilux::IntroductionDesignHeight};
    orbilux::benchRepaints(bench, 962, 561, [&](orbilux::GraphicsContext& g) {
        orbilux::DrawOverviewPage(g, options, builtPictures());
    });
}
BENCHMARK(BM_OverviewPage)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

void BM_AboutPage(benchmark::State& bench)
{
    orbilux::benchRepaints(bench, 984, 690, [](orbilux::GraphicsContext& g) {
        orbilux::DrawAboutPage(g, orbilux::AboutDesignHeight, builtPictures());
    });
}
BENCHMARK(BM_AboutPage)->Unit(benchmark::kMicrosecond);

} // namespace
