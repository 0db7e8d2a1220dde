/*
 * Loads key bindings from JSON text and checks that named keys are translated, absent ones keep
 * their defaults, and a bad name is reported in one line. Both tests go through Load, which lets
 * an AssetError escape to the caller.
 */
#include <gtest/gtest.h>

#include "engine/services/AssetDatabase.h"
#include "game/core/InputSetting.h"

namespace {

// Kinds are registered before loading, so the "kind" entry in the text can be resolved. The source
// name given here is the one error messages must quote.
eng::AssetDatabase Load(const char* text) {
    RegisterCoreKinds();
    eng::AssetDatabase database;
    const eng::AssetSource source{"input-setting.json", text};
    database.Load({&source, 1});
    return database;
}

}  // namespace

TEST(InputSetting, ReadsKeysByNameAndKeepsDefaultsForTheRest) {
    const eng::AssetDatabase database =
        Load(R"({"Keys": {"kind": "InputSetting", "sprintKey": "rightshift", "crouchKey": "ctrl"}})");
    const InputSetting& keys = database.Get<InputSetting>("Keys");
    EXPECT_EQ(keys.sprintKey, eng::KeyCode::RightShift);
    EXPECT_EQ(keys.crouchKey, eng::KeyCode::LeftControl);
    EXPECT_EQ(keys.jumpKey, eng::KeyCode::Space);
}

TEST(InputSetting, UnknownKeyNameIsOneLineWithFileAndPath) {
    try {
        Load(R"({"Keys": {"kind": "InputSetting", "jumpKey": "spacebar"}})");
        // Reached only if Load did not throw; without it a silently accepted name would pass.
        FAIL() << "a bad key name loaded";
    } catch (const eng::AssetError& error) {
        const std::string line = error.what();
        EXPECT_NE(line.find("input-setting.json"), std::string::npos) << line;
        EXPECT_NE(line.find("/Keys/jumpKey"), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    }
}
