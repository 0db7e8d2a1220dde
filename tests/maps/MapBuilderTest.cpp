#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <unistd.h>

#include "content/Content.h"
#include "content/maps/MapPlaceables.h"
#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSettings.h"
#include "engine/services/TweenSystem.h"
#include "engine/ui/Button.h"
#include "game/startup/Loader.h"
#include "game/ui/ItemInventoryUI.h"

using namespace eng;

namespace {

constexpr float STEP = 0.02f;

// What a layout may set on the test's stand-in player.
struct StandInFields {
    std::string label;
    static void Describe(AssetSchema<StandInFields>& s) { s.field("label", &StandInFields::label); }
};

// The player names its spawn point instead of giving a position, so it must end up at (3, 1, -4),
// turned 90 degrees about y.
constexpr const char* DESERT = R"({
  "camera": { "position": [0, 2, -10], "lookAt": [0, 1, 0] },
  "fog": { "start": 10, "end": 60 },
  "ground": [{ "name": "Sand", "color": "#E0C890", "position": [0, -0.5, 0], "scale": [60, 1, 60], "collider": "Box" }],
  "spawnPoints": { "spawn": { "position": [3, 1, -4], "rotation": [0, 90, 0] } },
  "player": [{ "template": "Stand-in Player", "at": "spawn", "set": { "label": "Hero" } }]
})";

// The shipped content copied to a directory of its own, plus a third map a modder added: its
// record, listed first in the catalogue, and its layout.
struct MapBuilderTest : ::testing::Test {
    // The process id keeps test processes running at the same time out of each other's
    // directories.
    std::filesystem::path data = std::filesystem::temp_directory_path() / ("kel-maps-" + std::to_string(::getpid()));
    Engine engine;
    // Being a member, it already listens while the constructor body registers the content, so a
    // test can look up messages logged then.
    LogCapture registration;

    MapBuilderTest() {
        engine.AddSystem<PhysicsWorld>();
        engine.AddSystem<TweenSystem>();
        // A directory left by an earlier run with the same id would make the copy fail on files
        // that already exist.
        std::filesystem::remove_all(data);
        std::filesystem::copy(KEL_DATA_DIR, data, std::filesystem::copy_options::recursive);
        // The second title would resolve to the game-config file beside the maps folder. Its
        // record is not added to the catalogue list, yet registration still has to refuse it.
        std::ofstream(data / "desert.json") << R"({"Desert": {"kind": "MapData", "title": "Desert"},
                                                  "Sneaky": {"kind": "MapData", "title": "../game-config"}})";
        std::ifstream config(data / "game-config.json");
        std::string text((std::istreambuf_iterator<char>(config)), {});
        // The 13 characters replaced are exactly the searched text, up to and including the
        // bracket, so Desert lands in front of the shipped maps. If the spacing in the file
        // changed, find would return npos and replace would throw.
        text.replace(text.find(R"("mapDatas": [)"), 13, R"("mapDatas": ["Desert", )");
        std::ofstream(data / "game-config.json") << text;
        WriteDesert(DESERT);

        Template::Register("Stand-in Player", [](GameObject&) {});
        // Renaming the object to its label lets a test find it as "Hero", which proves that the
        // fields under "set" reached the placed object.
        MapPlaceables::Register<StandInFields>("Stand-in Player",
                                               [](GameObject& placed, const StandInFields& fields) { placed.name = fields.label; });
        RegisterContent({data, {}});
    }
    ~MapBuilderTest() override { std::filesystem::remove_all(data); }

    // The temporary stream truncates the old layout and closes at the end of the statement, so the
    // text is on disk before a scene load reads it.
    void WriteDesert(const std::string& layout) { std::ofstream(data / "maps" / "Desert.json") << layout; }
    void Run(float seconds) { engine.RunFrames(static_cast<int>(seconds / STEP + 0.5f), STEP); }
};

}  // namespace

TEST_F(MapBuilderTest, HomePlayOpensTheFirstCatalogueMapBuiltFromItsLayout) {
    SceneManager::LoadScene("HomeScene");
    Run(0.1f);
    GameObject::Find("PlayButton")->GetComponent<Button>()->Click();
    Run(0.1f);
    GameObject::Find("GoButton")->GetComponent<Button>()->Click();  // map selection chose the first
    Run(2);
    ASSERT_EQ(SceneManager::GetActiveScene().name(), "Map Desert");
    EXPECT_FALSE(Loader::instance->gameObject().activeSelf());

    GameObject* sand = GameObject::Find("Sand");
    ASSERT_NE(sand, nullptr);
    EXPECT_NE(sand->GetComponent<BoxCollider>(), nullptr);
    EXPECT_EQ(sand->transform().localScale(), (Vector3{60, 1, 60}));
    EXPECT_FLOAT_EQ(RenderSettings::current().fogEndDistance, 60);
    GameObject* hero = GameObject::Find("Hero");
    ASSERT_NE(hero, nullptr) << "the placed template, with its field set";
    EXPECT_EQ(hero->transform().position(), (Vector3{3, 1, -4}));
    // A turn of 90 degrees about y takes the forward axis +z to +x, so x must be 1.
    EXPECT_NEAR((hero->transform().rotation() * Vector3{0, 0, 1}).x, 1, 1e-5f) << "facing as the spawn point";
    EXPECT_TRUE(Orvan::Kel::UI::ItemInventoryUI::instance) << "with the sandbox's share of a play scene";
}

TEST_F(MapBuilderTest, ATitleThatIsNoPlainFileNameGetsNoScene) {
    EXPECT_EQ(SceneManager::GetBuildIndex("Map ../game-config"), -1) << "its layout would lie outside the maps";
    EXPECT_TRUE(registration.Contains("Map \"../game-config\" has no scene"));
    EXPECT_GE(SceneManager::GetBuildIndex("Map Harbor"), 0);
}

TEST_F(MapBuilderTest, MalformedLayoutIsNamedAndTheGameStaysWhereItWas) {
    const std::string file = (data / "maps" / "Desert.json").string();
    const std::string camera = R"("camera": { "position": [0, 2, -10], "lookAt": [0, 1, 0] })";
    const std::string spawn = R"("spawnPoints": { "spawn": { "position": [0, 1, 0] } })";
    // Each case pairs a layout with the message expected after the scene's name: the file, then
    // for content errors the path to the bad value. "up" as the y of the first wall, for example,
    // is reported at /walls/0/position. An empty layout stands for a missing file.
    const struct {
        std::string layout, message;
    } cases[] = {
        {R"({ "camera": )", file + ": parse error"},
        {"{" + camera + R"(, "walls": [{ "name": "W", "position": [0, "up", 0] }] })",
         file + R"(: /walls/0/position: expected [x, y, z], found [0,"up",0])"},
        {"{" + camera + R"(, "wals": [] })", file + R"(: /wals: MapLayout has no field "wals")"},
        {"{" + camera + "," + spawn + R"(, "vehicles": [{ "template": "Submarine", "at": "spawn" }] })",
         file + R"(: /vehicles/0/template: expected the name of a template, found "Submarine")"},
        {"{" + camera + "," + spawn + R"(, "player": [{ "template": "Stand-in Player", "at": "roof" }] })",
         file + R"(: /player/0/at: expected a spawn point of this map (spawn), found "roof")"},
        {"{" + camera + "," + spawn + R"(, "player": [{ "template": "Stand-in Player", "at": "spawn", "set": { "lable": "x" } }] })",
         file + R"(: /player/0/set/lable: StandInFields has no field "lable")"},
        {"{" + camera + "," + spawn + R"(, "traps": [{ "template": "Pools", "position": [0, 0, 0], "set": {} }] })",
         file + R"(: /traps/0/set: the template "Pools" takes no fields)"},
        {"{" + camera + R"(, "traps": [{ "template": "SpikeTrap", "position": [0, 0, 0], "set": { "points": [], "speeds": [] } }] })",
         file + R"(: /traps/0/set: a spike block needs at least one point)"},
        {"{" + camera + R"(, "traps": [{ "template": "SpikeTrap", "position": [0, 0, 0], "set": { "points": [[0, 1, 0], [4, 1, 0]], "speeds": [0.1] } }] })",
         file + R"(: /traps/0/set: a spike block needs a speed for each of its 2 points, not 1)"},
        {"{" + camera + R"(, "portals": [{ "template": "ScenePortal", "position": [0, 0, 0], "set": { "sceneToLoad": "Map Moon" } }] })",
         file + R"(: /portals/0/set: there is no scene named "Map Moon")"},
        {"{" + camera + R"(, "portals": [{ "template": "Portals", "position": [0, 0, 0], "set": { "placed": [{ "point": [0, 1, 0], "normal": [0, 0, 0] }] } }] })",
         file + R"(: /portals/0/set: a placed portal needs a normal that is not zero)"},
        {"", file + ": cannot be read"},
    };
    // Gives the failed loads a known scene to stay in.
    SceneManager::LoadScene("HomeScene");
    Run(0.1f);
    for (const auto& c : cases) {
        if (c.layout.empty()) std::filesystem::remove(file);
        else WriteDesert(c.layout);
        // A new capture per case keeps earlier errors out of the check, and makes the last line
        // shown on failure belong to this case.
        LogCapture log;
        Loader::instance->LoadScene("Map Desert");
        Run(2);
        EXPECT_TRUE(log.Contains("Scene 'Map Desert' not loaded: " + c.message))
            << (log.lines().empty() ? "nothing logged" : log.lines().back().text);
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "HomeScene") << c.layout;
        // The name alone could survive a scene that was already torn down, so an object of the
        // home screen is looked up too.
        EXPECT_NE(GameObject::Find("PlayButton"), nullptr);
        EXPECT_FALSE(Loader::instance->gameObject().activeSelf()) << "the overlay hides again";
    }
}
