#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace eng::test {

// An engine with a windowed renderer on SDL's offscreen driver; `gl` is null where the machine
// has no GL, and the test then skips.
class WindowedRender : public ::testing::Test {
protected:
    void SetUp() override {
        engine = std::make_unique<Engine>();
        try {
            RenderOptions options;
            options.width = 640;
            options.height = 360;
            gl = &engine->AddSystem<RenderSystem>(options);
        } catch (const std::runtime_error& error) {
            GTEST_SKIP() << "no GL here: " << error.what();
        }
    }
    void TearDown() override { engine.reset(); }

    struct Pixel {
        int r, g, b;
        int brightness() const { return r + g + b; }
    };
    // Draws one frame and keeps the screen's pixels.
    void Draw() {
        engine->Frame(0.02f);
        ASSERT_TRUE(gl->ReadScreenPixels(pixels, width, height));
    }
    Pixel At(float u, float v) const { // 0..1 from the top-left
        const int x = std::min(width - 1, static_cast<int>(u * static_cast<float>(width)));
        const int y = std::min(height - 1, static_cast<int>(v * static_cast<float>(height)));
        const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
        return {p[0], p[1], p[2]};
    }

    std::unique_ptr<Engine> engine;
    RenderSystem* gl = nullptr;
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
};

} // namespace eng::test
