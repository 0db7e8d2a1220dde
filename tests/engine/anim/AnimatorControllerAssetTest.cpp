/*
 * Loads animator controllers as records of the asset database and checks that another record can
 * refer to one by name, and that bad data stops the load with a message saying what is wrong. The
 * fixture registers both kinds of record before a test loads its JSON into the shared database.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimatorControllerAsset.h"
#include "engine/services/AssetDatabase.h"
#include "engine/services/AssetSchema.h"
#include "engine/services/NamedRef.h"

using namespace eng;

namespace {

// A record that names its animator controller, as a character's data would.
class Rig : public Asset {
public:
    // Written in the JSON as a plain name and resolved to the controller itself.
    NamedRef<AnimatorController> animator;
    static void Describe(AssetSchema<Rig>& s) { s.field("animator", &Rig::animator); }
};

struct AnimatorControllerAssetTest : ::testing::Test {
    AnimatorControllerAssetTest() {
        RegisterAnimatorControllerAssets();
        AssetKinds::Register<Rig>("Rig");
    }
    // The database outlives the fixture, so each test hands it an empty list of sources on the way
    // out.
    ~AnimatorControllerAssetTest() override { AssetDatabase::Shared().Load({}); }
};

constexpr const char* ARMS = R"({
  "Arms": {"kind": "AnimatorController", "controller": {"name": "Arms",
    "parameters": [{"name": "Speed", "type": "float"}],
    "layers": [{"name": "Base", "defaultState": "Idle", "states": [{"name": "Idle", "length": 1, "loop": true}]}]}},
  "Player Rig": {"kind": "Rig", "animator": "Arms"}
})";

TEST_F(AnimatorControllerAssetTest, AControllerAmongTheDataIsFoundByName) {
    AssetDatabase& db = AssetDatabase::Shared();
    db.Load(std::vector<AssetSource>{{"anim/arms.json", ARMS}});
    const auto& arms = db.Get<AnimatorControllerAsset>("Arms");
    ASSERT_NE(arms.controller, nullptr);
    EXPECT_EQ(arms.controller->layers.size(), 1u);
    // The same object and not an equal copy: the rig points at the controller that the Arms record
    // owns.
    EXPECT_EQ(db.Get<Rig>("Player Rig").animator.get(), arms.controller.get());
}

// Covers a controller of the wrong shape, a name where the controller itself belongs, and a
// reference to a controller that does not exist.
TEST_F(AnimatorControllerAssetTest, ABadControllerOrAnUnknownNameIsOneLineNamingFileAndPlace) {
    struct Case {
        const char* json;
        const char* expected;
    } cases[] = {
        {R"({"Bad": {"kind": "AnimatorController", "controller": {"layers": 3}}})", "anim/bad.json: /Bad/controller"},
        {R"({"Bad": {"kind": "AnimatorController", "controller": "Arms"}})", "expected an animator controller"},
        {R"({"Rig": {"kind": "Rig", "animator": "Nowhere"}})", "no such animator controller"},
    };
    for (const Case& c : cases) {
        try {
            AssetDatabase::Shared().Load(std::vector<AssetSource>{{"anim/bad.json", c.json}});
            // Without this a bad file that loads would pass unnoticed, since the checks sit in the
            // catch block.
            ADD_FAILURE() << c.json << " loaded";
        } catch (const AssetError& e) {
            // Searched for anywhere in the message, because the first case pins the place and the
            // others the problem.
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

}  // namespace
