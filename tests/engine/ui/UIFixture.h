/*
 * Lets UI tests run without a renderer: touches are queued on the input state, and Frame then
 * delivers them and advances the clock by 0.02 s.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISystem.h"

// A headless engine with input and UI at a fixed step, and a canvas to build on.
struct UIFixture : ::testing::Test {
    eng::Engine engine;
    // Both references are initialised from engine, so it has to stay declared above them.
    eng::InputSystem& input = engine.AddSystem<eng::InputSystem>(eng::InputOptions{true});
    eng::UISystem& ui = engine.AddSystem<eng::UISystem>();
    eng::GameObject* canvas = nullptr;

    void SetUp() override {
        eng::Screen::SetSize(1920, 1080);
        canvas = &eng::UIFactory::CreateCanvas("Canvas");
    }
    eng::Transform& root() { return canvas->transform(); }
    void Frame() { engine.Frame(0.02f); }
    void Push(eng::InputEvent e) { input.state().Push(e); }
    void Down(int finger, eng::Vector2 at) { Push(eng::InputEvent::TouchAt(eng::InputEvent::Type::TouchDown, finger, at)); }
    void Move(int finger, eng::Vector2 at) { Push(eng::InputEvent::TouchAt(eng::InputEvent::Type::TouchMove, finger, at)); }
    // The position is left empty: release and click are judged by where the finger was last.
    void Up(int finger) { Push(eng::InputEvent::TouchAt(eng::InputEvent::Type::TouchUp, finger, {})); }
};
