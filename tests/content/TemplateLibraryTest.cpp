/*
 * Writes JSON templates into a temporary data directory, loads them through the real library and
 * checks either the one error a bad file stops with or the objects a good one builds. The fixture
 * registers the layers, brains, faces and kinds first, then each test goes through Load, and the
 * failing cases through Problem, which turns the exception into text. Objects are made with
 * Template::Find and Instantiate, so what is checked is what the loaded template really builds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/sandbox/SandboxParts.h"
#include "content/templates/TemplateLibrary.h"
#include "engine/core/Core.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/AssetError.h"
#include "game/bots/BotController.h"
#include "game/characters/Entity.h"
#include "game/core/GameLayers.h"

using namespace eng;

namespace {

// A data directory holding one templates file.
class TemplateLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The registrations come before any load, because the JSON refers to layers, brains,
        // materials and component kinds by name and an unknown name stops the load.
        engine.AddSystem<PhysicsWorld>();
        engine.AddSystem<RenderSystem>(RenderOptions{true});
        GameLayers::Register();
        RegisterBotBrains();
        RegisterNextBotFaces();
        RegisterTemplateKinds();
        // An output stream does not make directories; without this the write in Load would fail
        // silently and there would be no file to read.
        std::filesystem::create_directories(data / TEMPLATE_FOLDER);
    }
    // Tests in one process share the directory's name, so a file left here would be found by the
    // next test.
    void TearDown() override { std::filesystem::remove_all(data); }

    void Load(const std::string& json) {
        // The stream is a temporary that dies at the end of this statement, which flushes and
        // closes the file before the library reads it. Opening it again truncates it, so each case
        // replaces the last.
        std::ofstream(data / TEMPLATE_FOLDER / "mod.json") << json;
        LoadTemplateLibrary(data);
    }
    // The one line a load stops with, after the file's name.
    std::string Problem(const std::string& json) {
        try {
            Load(json);
        } catch (const AssetError& error) {
            // The file is checked here and left out of the returned text, so the expected strings
            // need only the place and the problem.
            EXPECT_EQ(error.file(), (data / TEMPLATE_FOLDER / "mod.json").string());
            return error.path() + ": " + error.problem();
        }
        // No expected problem begins with this word, so a bad template that loads after all fails
        // its comparison with a readable text.
        return "loaded";
    }

    Engine engine;
    // The process id keeps test programs running side by side out of each other's files.
    const std::filesystem::path data = std::filesystem::temp_directory_path() / ("templates-" + std::to_string(::getpid()));
};

// A bare key and value without outer braces, to be spliced into a template's object beside other
// fields.
constexpr const char* RIG = R"("rig": {"kind": "Humanoid", "team": "Enemy", "skin": [1, 1, 1], "shirt": [1, 0, 0], "pants": [0, 0, 1]})";

TEST_F(TemplateLibraryTest, BadTemplatesStopTheLoadNamingThePlace) {
    // Each body becomes the fields of a template named T, so the paths start at /T and count array
    // entries from zero: a part in the first part is /T/parts/0/parts/0. The last case has plain
    // parts called Rig and Body but no ThrowHand, so it gets past the names and fails on what the
    // brain needs.
    const struct {
        std::string body, problem;
    } cases[] = {
        {R"("components": [{"kind": "Glue"}])", "/T/components/0/kind: expected a kind of Component: BoxCollider, Breakable, "},
        {R"("components": [{"kind": "Rigidbody"}])", "/T/components/0: missing field \"mass\" (a number)"},
        {R"("components": [{"kind": "Rigidbody", "mass": "heavy"}])", "/T/components/0/mass: expected a number, found \"heavy\""},
        {R"("parts": [{"mesh": "Teapot"}])", "/T/parts/0/mesh: expected Cube, Sphere, Capsule, Cylinder or Quad, found \"Teapot\""},
        {R"("parts": [{"colour": [1, 0, 0]}])", "/T/parts/0/colour: TemplatePart has no field \"colour\""},
        {std::string(RIG) + R"(, "parts": [{"bone": "Tail"}])", "/T/parts/0/bone: expected a bone of the rig (Rig, Body, Hips, "},
        {R"("parts": [{"bone": "Head"}])", "/T/parts/0/bone: expected a bone of the rig (none (no rig)), found \"Head\""},
        {std::string(RIG) + R"(, "parts": [{"parts": [{"bone": "Head"}]}])", "/T/parts/0/parts/0/bone: a part inside a part hangs off that part"},
        {R"("rig": {"kind": "Spider"})", "/T/rig/kind: expected a kind of Rig: Humanoid, found \"Spider\""},
        {std::string(RIG) + R"(, "brain": "Thinker")", "/T/brain: expected the name of a bot brain, found \"Thinker\" (no such bot brain)"},
        {R"("parts": [{"mesh": "Quad", "material": "Face Nobody"}])",
         "/T/parts/0/material: expected the name of a template material, found \"Face Nobody\" (no such template material)"},
        {R"("layer": "Sky")", "/T/layer: expected a layer name, found \"Sky\""},
        {R"("parts": [{"name": "Rig", "parts": [{"name": "Body"}]}], "brain": "Bomb Toilet")",
         "/T/brain: the brain \"Bomb Toilet\" needs a part at \"Rig/Body/ThrowHand\", found none"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.body);
        const std::string problem = Problem(R"({"T": {"kind": "TemplateData", )" + bad.body + "}}");
        // Only as many characters as expected are compared. The lists of kinds and bones are cut
        // after their first entries, so names that follow may change without breaking a case.
        EXPECT_EQ(problem.substr(0, bad.problem.size()), bad.problem) << problem;
        EXPECT_EQ(Template::Find("T"), nullptr) << "nothing of a refused file is registered";
    }
}

// A rigged character with a glowing part on its head and a nested part, a body and a brain.
TEST_F(TemplateLibraryTest, BuildsRigPartsComponentsAndBrain) {
    Load(R"({"Ghoul": {"kind": "TemplateData", )" + std::string(RIG) + R"(,
        "parts": [{"name": "Horn", "bone": "Head", "mesh": "Capsule", "color": [1, 0, 0], "emission": [0.5, 0, 0],
                   "position": [0, 0.2, 0], "parts": [{"name": "Tip", "mesh": "Sphere", "position": [0, 1, 0]}]}],
        "brain": "Bot"},
      "Stone": {"kind": "TemplateData", "components": [{"kind": "Rigidbody", "mass": 12}, {"kind": "SphereCollider", "radius": 0.3}],
        "parts": [{"name": "Rock", "mesh": "Sphere"}]}})");

    GameObject& ghoul = Template::Find("Ghoul")->Instantiate();
    // The part is found under the bone it names, at the end of the rig's own chain, and not
    // directly under the character.
    Transform* horn = ghoul.transform().Find("Rig/Body/Hips/Torso/Neck/Head/Horn");
    ASSERT_NE(horn, nullptr);
    EXPECT_NE(horn->Find("Tip"), nullptr);
    EXPECT_EQ(horn->localPosition(), Vector3(0, 0.2f, 0));
    EXPECT_EQ(horn->GetComponent<MeshRenderer>()->material()->GetColor(Material::EMISSION_COLOR), Color(0.5f, 0, 0));
    // Neither template names a layer: the rigged one's part ends up on the character layer, the
    // stone on the prop layer.
    EXPECT_EQ(horn->gameObject().layer(), sandbox_layers::CHARACTER);
    EXPECT_NE(ghoul.GetComponent<Orvan::Kel::FPS::Entity>(), nullptr);
    EXPECT_NE(ghoul.GetComponent<Orvan::Kel::FPS::BotController>(), nullptr);
    // The JSON has no entry of this name, yet it can be found after the load: a variant of the
    // character that comes without the brain.
    GameObject& body = Template::Find(std::string("Ghoul") + BODY_SUFFIX)->Instantiate();
    EXPECT_EQ(body.GetComponent<Orvan::Kel::FPS::BotController>(), nullptr);

    GameObject& stone = Template::Find("Stone")->Instantiate();
    EXPECT_FLOAT_EQ(stone.GetComponent<Rigidbody>()->mass(), 12);
    EXPECT_EQ(stone.layer(), sandbox_layers::PROP);
}

}  // namespace
