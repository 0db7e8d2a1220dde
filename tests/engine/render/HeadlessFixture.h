#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

namespace eng::test {

// An engine with the headless renderer on a 1280x720 screen, stepped at a fixed 0.02 s.
class HeadlessRender : public ::testing::Test {
protected:
    static constexpr float STEP = 0.02f;

    void SetUp() override {
        engine = std::make_unique<Engine>();
        RenderOptions options;
        options.headless = true;
        render = &engine->AddSystem<RenderSystem>(options);
    }
    void TearDown() override { engine.reset(); }

    void Step(int frames = 1) { engine->RunFrames(frames, STEP); }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / STEP + 0.5f)); }

    std::unique_ptr<Engine> engine;
    RenderSystem* render = nullptr;
};

} // namespace eng::test
