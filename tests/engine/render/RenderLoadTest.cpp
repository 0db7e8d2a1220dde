/*
 * Draws a crowded map and checks that instancing keeps a frame below 150 draw calls. One frame is
 * drawn first so that uploads stay out of the timing.
 */
#include <chrono>
#include <cstdio>

#include "BusyMap.h"
#include "RenderFixture.h"

using namespace eng;
using namespace eng::test;

using RenderLoad = WindowedRender;

TEST_F(RenderLoad, InstancingKeepsABusyMapUnder150DrawCalls) {
    BuildCrowd();
    Draw(); // uploads and warm-up
    constexpr int FRAMES = 5;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < FRAMES; ++i) engine->Frame(0.02f);
    // The mean over five frames is only printed, since it depends on the machine; the checks use
    // counts alone.
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / FRAMES;
    const RenderStats& stats = gl->stats();
    std::printf("[ figures  ] 2000 boxes + 300 characters: %d draw calls (%d instanced), %d triangles, renderer CPU "
                "%.2f ms, whole frame %.1f ms on llvmpipe\n",
                stats.drawCalls, stats.instancedBatches, stats.triangles, stats.cpuMilliseconds, ms);
    EXPECT_LT(stats.drawCalls, 150);
    EXPECT_GT(stats.instancedBatches, 0);
}
