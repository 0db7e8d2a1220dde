/*
 * Loads a key layout from JSON text through the asset database and applies it to a running input
 * system. A good layout is proved by a key press that reaches its action; a bad one is refused
 * either while loading or while being applied.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/input/InputSystem.h"
#include "engine/services/AssetDatabase.h"
#include "game/player/InputLayout.h"
#include "game/player/PlayerKinds.h"

using namespace eng;
using Orvan::Kel::FPS::InputLayout;

namespace {

// The layout as the shipped file holds it, read by the asset database, then bound.
const InputLayout& Read(AssetDatabase& db, const char* actions) {
    // Comes before the load, which has to know the "InputLayout" kind named in the text. The
    // result is a reference obtained from db, so keep db alive while using it.
    RegisterPlayerKinds();
    const std::string text = std::string(R"({"Keys": {"kind": "InputLayout", "actions": )") + actions + "}}";
    db.Load(std::vector<AssetSource>{{"input/keys.json", text}});
    return db.Get<InputLayout>("Keys");
}

TEST(InputLayoutTest, ALayoutAmongTheDataBindsTheRunningActions) {
    Engine engine;
    InputSystem& input = engine.AddSystem<InputSystem>(InputOptions{true});
    AssetDatabase db;
    const InputLayout& layout = Read(db, R"([{"name": "Jump", "type": "Button", "bindings": ["Keyboard/space"]}])");
    std::string error;
    ASSERT_TRUE(layout.Apply(error)) << error;
    InputAction* jump = input.actions().Find("Jump");
    ASSERT_NE(jump, nullptr);
    input.state().Push(InputEvent::Key(KeyCode::Space, true));
    engine.Frame(0.02f);
    EXPECT_TRUE(jump->IsPressed());
}

TEST(InputLayoutTest, ABadLayoutSaysWhereAndWhat) {
    Engine engine;
    engine.AddSystem<InputSystem>(InputOptions{true});
    AssetDatabase db;
    std::string error;
    // The layout loads, as its shape is right; the unknown key shows only when applied, as false
    // with a message naming the asset and the key.
    EXPECT_FALSE(Read(db, R"([{"name": "Jump", "type": "Button", "bindings": ["Keyboard/nokey"]}])").Apply(error));
    EXPECT_NE(error.find("input layout Keys"), std::string::npos) << error;
    EXPECT_NE(error.find("nokey"), std::string::npos) << error;
    // Here the shape itself is wrong, an object where a list belongs, so loading throws and Apply
    // is never reached.
    EXPECT_THROW(Read(db, R"({"Jump": 1})"), AssetError) << "not a list of actions";
}

}  // namespace
