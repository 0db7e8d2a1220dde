/*
 * Loads motion presets and recoil data through AssetDatabase, first from the shipped files and
 * then from deliberately broken JSON. The first test guards the real data and its lookups, the
 * second the wording of errors and the rule that a failed load leaves the database empty.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/services/AssetDatabase.h"
#include "engine/services/AssetError.h"
#include "game/motion/FeelPreset.h"
#include "game/motion/MotionKinds.h"

using namespace Orvan::Kel::FPS;
using Motions::FeelPreset;

namespace {

// A file that cannot be opened yields an empty string, not an exception.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct FeelPresetTest : ::testing::Test {
    // Registration has to come before any Load, which looks up asset kinds by name.
    FeelPresetTest() { RegisterMotionKinds(); }
};

}  // namespace

TEST_F(FeelPresetTest, ShippedPresetsAndRecoilLoadAndResolve) {
    eng::AssetDatabase db;
    const std::string dir = std::string(KEL_DATA_DIR) + "/motion/";
    const eng::AssetSource sources[] = {{"feel-presets.json", ReadFile(dir + "feel-presets.json")},
                                        {"recoil.json", ReadFile(dir + "recoil.json")}};
    db.Load(sources);
    const FeelPreset& preset = db.Get<FeelPreset>("PlayerFeel");
    // Addresses are compared, so GetFeel must return the preset's own member and not a copy. A
    // value outside the enum throws.
    EXPECT_EQ(&preset.GetFeel(MotionType::Item), &preset.itemFeel);
    EXPECT_EQ(&preset.GetFeel(MotionType::Camera), &preset.cameraFeel);
    EXPECT_THROW(preset.GetFeel(static_cast<MotionType>(7)), std::invalid_argument);
    const auto recoils = db.All<RecoilData>();
    // Without this an empty result would skip the loop and pass with nothing checked.
    ASSERT_FALSE(recoils.empty());
    for (const RecoilData* recoil : recoils) {
        ASSERT_NE(recoil->StandingState(), nullptr) << recoil->assetName();
        ASSERT_NE(recoil->AimingState(), nullptr) << recoil->assetName();
        EXPECT_EQ(recoil->StandingState()->RotationCurves().size(), 3u) << recoil->assetName();
    }
}

TEST_F(FeelPresetTest, BadFilesNameTheFilePlaceAndProblem) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Each message is a fragment to be found in the error text. The cases cover a value out of
    // range, a missing field, an unknown field, a gap inside nested arrays, a reference to an
    // absent asset, and cut-off JSON, where only the file name is expected.
    const Case cases[] = {
        {R"({"P": {"kind": "FeelPreset", "cameraFeel": {}, "itemFeel": {"standing": {"offset": {"springSettingsLocation": {"mass": 0}}}}}})",
         "bad.json: /P/itemFeel/standing/offset/springSettingsLocation/mass: expected a mass above 0, found 0"},
        {R"({"P": {"kind": "FeelPreset", "cameraFeel": {}}})", "missing field \"itemFeel\""},
        {R"({"P": {"kind": "FeelPreset", "cameraFeel": {"walking": {}}, "itemFeel": {}}})", "Feel has no field \"walking\""},
        {R"({"C": {"kind": "ACurves", "locationCurves": [[{"time": 0}]]}})", "/C/locationCurves/0/0: missing field \"value\""},
        {R"({"R": {"kind": "RecoilData", "standingState": "Nowhere"}})", "found \"Nowhere\" (no such asset)"},
        {R"({"P": {"kind": "FeelPreset", "cameraFeel": {}, "itemFeel": {)", "bad.json"},
    };
    for (const Case& c : cases) {
        eng::AssetDatabase db;
        const eng::AssetSource source[] = {{"bad.json", c.json}};
        try {
            db.Load(source);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "loaded: " << c.json;
        } catch (const eng::AssetError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        // The database is new for each case, so a size of 0 shows that the failed load added
        // nothing.
        EXPECT_EQ(db.size(), 0u) << "nothing half-loaded";
    }
}
