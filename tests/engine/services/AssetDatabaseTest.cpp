/*
 * Loads small JSON texts into an AssetDatabase and compares the typed records, the resolved
 * references and the exact error lines that come out. The asset classes below exist for these
 * tests: each lists its fields in Describe, and the fixture registers each under the name that
 * JSON gives as "kind". Loading then picks the class by kind, fills it through its schema and
 * links records by name. Kinds, templates and the sound clip finder are static state shared by the
 * tests; only the finder is cleared after each one.
 */
#include "engine/services/AssetDatabase.h"
#include "engine/services/AssetSchema.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCodeAsset.h"

namespace eng {
namespace {

// The order in TEAM_NAMES is also the order in which error lines list the choices: "None, Allies
// or Enemy".
enum class Team { None, Allies, Enemy };
constexpr EnumName<Team> TEAM_NAMES[] = {{Team::None, "None"}, {Team::Allies, "Allies"}, {Team::Enemy, "Enemy"}};
// The unnamed argument only selects the overload by its type; its value is not read.
constexpr std::span<const EnumName<Team>> EnumNames(Team) { return TEAM_NAMES; }

// Owned by "another module": found through a resolver the database does not know about.
struct SoundClip {
    std::string name;
};
// A single object with static lifetime, so the finder can hand out its address and a test can
// compare pointers.
SoundClip FOOTSTEP{"footstep"};

// A plain value, not an Asset: it has no kind or name and is written inline as an object. Once
// that object is present both fields are required, so {"min": 0} fails with a missing "max"; the
// initialisers here count only when the whole object is left out.
struct Range {
    float min = 0;
    float max = 1;
    static void Describe(AssetSchema<Range>& s) {
        s.field("min", &Range::min);
        s.field("max", &Range::max);
    }
};

class ItemData : public Asset {
public:
    std::string title;
    // Records are handed out as const references, so mutable is what lets a caller write this
    // field.
    mutable bool isLock = false;
    static void Describe(AssetSchema<ItemData>& s) {
        s.field("title", &ItemData::title);
        // An optional field may be left out of the JSON and then keeps its member initialiser,
        // here false. A field without a default, such as title, is an error when missing.
        s.optional("isLock", &ItemData::isLock);
    }
};

class ActionSO : public Asset {
public:
    int priority = 0;
    float range = 0;
    static void Describe(AssetSchema<ActionSO>& s) {
        s.field("priority", &ActionSO::priority, 0);
        // The third argument lets the JSON omit the field and is the value used then. It differs
        // from the member's initialiser of 0, so a test can tell that the schema's default was
        // applied.
        s.field("range", &ActionSO::range, 5.0f);
    }
};

class BotActionSO : public ActionSO {
public:
    std::string actionName;
    static void Describe(AssetSchema<BotActionSO>& s) {
        // Brings in priority and range with their defaults. Without it those two would not be
        // fields of this kind, and the "range" of the "Bite" action could not be read.
        s.base<ActionSO>();
        s.field("actionName", &BotActionSO::actionName);
    }
};

class NextBotActionSO : public ActionSO {
public:
    float timeAction = 0;
    static void Describe(AssetSchema<NextBotActionSO>& s) {
        s.base<ActionSO>();
        s.field("timeAction", &NextBotActionSO::timeAction, 1.0f);
    }
};

class CharacterData : public ItemData {
public:
    int hp = 0;
    Team team = Team::None;
    Color tint;
    Vector2 footStep;
    Vector3 offset;
    AnimationCurve falloff;
    LayerMask targets;
    KeyCode sprintKey = KeyCode::None;
    Range pitch;
    std::vector<std::string> tags;
    // These actions are written inline in the owner's record, each with its own "kind", and belong
    // to the list. They get no name in the database, unlike the target of `special`, which is a
    // top-level record referred to by name.
    std::vector<std::unique_ptr<ActionSO>> actionList;
    AssetRef<ActionSO> special;
    TemplateRef prefab;
    NamedRef<SoundClip> hitClip;
    static void Describe(AssetSchema<CharacterData>& s) {
        s.base<ItemData>();
        s.field("hp", &CharacterData::hp);
        // Team::Enemy differs from the member's Team::None, so a record without "team" shows
        // whether the default came from the schema.
        s.field("team", &CharacterData::team, Team::Enemy);
        s.field("tint", &CharacterData::tint, Color::white);
        s.field("footStep", &CharacterData::footStep, Vector2(0.3f, 0.5f));
        s.optional("offset", &CharacterData::offset);
        s.optional("falloff", &CharacterData::falloff);
        s.optional("targets", &CharacterData::targets);
        s.field("sprintKey", &CharacterData::sprintKey, KeyCode::LeftShift);
        s.optional("pitch", &CharacterData::pitch);
        s.optional("tags", &CharacterData::tags);
        s.optional("actionList", &CharacterData::actionList);
        s.optional("special", &CharacterData::special);
        s.optional("prefab", &CharacterData::prefab);
        s.optional("hitClip", &CharacterData::hitClip);
    }
};

class MapData : public ItemData {
public:
    // Adds no fields of its own; it is a separate type so that lookups and references can be
    // tested for telling one kind of ItemData from another.
    static void Describe(AssetSchema<MapData>& s) { s.base<ItemData>(); }
};

class GameConfig : public Asset {
public:
    // In JSON this is an object whose keys are the names from TEAM_NAMES and whose values are
    // lists of asset names. An unknown key such as "Bosses" is an error.
    std::map<Team, std::vector<AssetRef<ItemData>>> itemDatas;
    std::vector<AssetRef<MapData>> mapDatas;
    float maxJetEnergy = 0;
    static void Describe(AssetSchema<GameConfig>& s) {
        s.field("itemDatas", &GameConfig::itemDatas);
        s.field("mapDatas", &GameConfig::mapDatas);
        s.field("maxJetEnergy", &GameConfig::maxJetEnergy, 100.0f);
    }
};

class AssetDatabaseTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The order of registration does not show in the
    // error lines, which list the kinds alphabetically.
    static void SetUpTestSuite() {
        AssetKinds::Register<ItemData>("ItemData");
        AssetKinds::Register<CharacterData>("CharacterData");
        AssetKinds::Register<MapData>("MapData");
        AssetKinds::Register<ActionSO>("ActionSO");
        AssetKinds::Register<BotActionSO>("BotActionSO");
        AssetKinds::Register<NextBotActionSO>("NextBotActionSO");
        AssetKinds::Register<GameConfig>("GameConfig");
        // Gives "prefab" a name to resolve to. The build function is empty because only the
        // template's identity is compared.
        Template::Register("Zombie", [](GameObject&) {});
    }
    // A finder left set would make the next test check clip names, and one test depends on
    // starting with none.
    void TearDown() override { NamedResolver<SoundClip>::find = nullptr; }

    // Uses a new database for each call, so names from one case cannot clash with those of
    // another. A load that succeeds returns "no error", which then shows up as an ordinary text
    // mismatch.
    static std::string LoadError(std::vector<AssetSource> sources) {
        try {
            AssetDatabase().Load(sources);
        } catch (const AssetError& error) {
            return error.what();
        }
        return "no error";
    }
};

// Refers to records that are defined in other sources, listed after this one, so references can
// only be linked once all the sources have been read. "Robot" stands under two keys and both refer
// to the same record.
const std::string CONFIG = R"({
  "Config": {
    "kind": "GameConfig",
    "itemDatas": { "None": [], "Enemy": ["Zombie", "Robot"], "Allies": ["Robot"] },
    "mapDatas": ["City"]
  }
})";

// Zombie covers most field types, while Robot leaves many out to show the defaults. Zombie has no
// "team" or "footStep" on purpose, "targets" mixes a layer name with a number, and the null in
// "actionList" must survive as an empty entry.
const std::string CHARACTERS = R"({
  "Zombie": {
    "kind": "CharacterData",
    "title": "Zombie",
    "hp": 100,
    "tint": "#FF800080",
    "offset": [1, 2.5, -3],
    "falloff": [{"time": 0, "value": 1, "outTangent": -1}, {"time": 2, "value": 0}],
    "targets": ["Water", 8],
    "sprintKey": "C",
    "pitch": {"min": -80, "max": 60},
    "tags": ["slow", "loud"],
    "actionList": [
      {"kind": "BotActionSO", "actionName": "Bite", "range": 2},
      {"kind": "NextBotActionSO", "priority": 3},
      null
    ],
    "special": "Scream",
    "prefab": "Zombie",
    "hitClip": "footstep"
  },
  "Robot": { "kind": "CharacterData", "title": "Robot", "hp": 250, "team": "Allies", "tint": [0, 0.5, 1], "isLock": true },
  "Scream": { "kind": "BotActionSO", "actionName": "Scream" }
})";

const std::string MAPS = R"({ "City": { "kind": "MapData", "title": "City" } })";

TEST_F(AssetDatabaseTest, LoadsTypedRecordsAndResolvesReferencesAcrossFiles) {
    // Has to be set before Load, because clip names are checked during loading when a finder
    // exists.
    NamedResolver<SoundClip>::find = [](std::string_view name) { return name == FOOTSTEP.name ? &FOOTSTEP : nullptr; };
    AssetDatabase db;
    const AssetSource sources[] = {{"config.json", CONFIG}, {"characters.json", CHARACTERS}, {"maps.json", MAPS}};
    db.Load(sources);
    // Config, Zombie, Robot, Scream and City. The two inline actions of Zombie are not counted.
    ASSERT_EQ(db.size(), 5u);

    const CharacterData& zombie = db.Get<CharacterData>("Zombie");
    EXPECT_EQ(zombie.assetName(), "Zombie");
    EXPECT_EQ(zombie.title, "Zombie");
    EXPECT_EQ(zombie.hp, 100);
    EXPECT_EQ(zombie.team, Team::Enemy);  // the schema's default
    EXPECT_FALSE(zombie.isLock);
    // "#FF800080" holds the bytes 255, 128, 0 and 128 for red, green, blue and alpha, each divided
    // by 255.
    EXPECT_EQ(zombie.tint, Color(1, 128 / 255.0f, 0, 128 / 255.0f));
    EXPECT_EQ(zombie.footStep, Vector2(0.3f, 0.5f));
    EXPECT_EQ(zombie.offset, Vector3(1, 2.5f, -3));
    ASSERT_EQ(zombie.falloff.length(), 2);
    EXPECT_EQ(zombie.falloff[0].outTangent, -1);
    EXPECT_FLOAT_EQ(zombie.falloff.Evaluate(2), 0);
    // "Water" resolves to layer 4, and the number 8 is taken as a layer index, not as a mask.
    EXPECT_EQ(zombie.targets, LayerMask::GetMask({4, 8}));
    EXPECT_EQ(zombie.sprintKey, KeyCode::C);
    EXPECT_EQ(db.Get<CharacterData>("Robot").sprintKey, KeyCode::LeftShift);
    EXPECT_EQ(zombie.pitch.min, -80);
    EXPECT_EQ(zombie.tags, (std::vector<std::string>{"slow", "loud"}));
    EXPECT_EQ(zombie.prefab.get(), Template::Find("Zombie"));
    EXPECT_EQ(zombie.hitClip.get(), &FOOTSTEP);

    ASSERT_EQ(zombie.actionList.size(), 3u);
    const auto* bite = dynamic_cast<const BotActionSO*>(zombie.actionList[0].get());
    ASSERT_NE(bite, nullptr);
    EXPECT_EQ(bite->actionName, "Bite");
    EXPECT_EQ(bite->range, 2);
    // This action gives only its priority, so the next checks show defaults from both the base
    // schema and its own.
    const auto* chase = dynamic_cast<const NextBotActionSO*>(zombie.actionList[1].get());
    ASSERT_NE(chase, nullptr);
    EXPECT_EQ(chase->priority, 3);
    EXPECT_EQ(chase->range, 5);  // inherited default
    EXPECT_EQ(chase->timeAction, 1);
    EXPECT_EQ(zombie.actionList[2], nullptr);
    EXPECT_EQ(zombie.special.get(), db.Find<ActionSO>("Scream"));

    const CharacterData& robot = db.Get<CharacterData>("Robot");
    // A list of three numbers leaves alpha at 1.
    EXPECT_EQ(robot.tint, Color(0, 0.5f, 1, 1));
    EXPECT_TRUE(robot.isLock);
    robot.isLock = false;  // the one field a record lets the game change
    // Asking for the base type reaches the same object, so the change made through `robot` is
    // visible here.
    EXPECT_FALSE(db.Get<ItemData>("Robot").isLock);

    const GameConfig& config = db.Get<GameConfig>("Config");
    EXPECT_EQ(config.maxJetEnergy, 100);
    // A team with an empty list still gets its entry in the map.
    ASSERT_EQ(config.itemDatas.size(), 3u);
    const auto& enemies = config.itemDatas.at(Team::Enemy);
    ASSERT_EQ(enemies.size(), 2u);
    // Compares addresses: a reference points at the database's own record, not at a copy.
    EXPECT_EQ(enemies[0].get(), &zombie);
    EXPECT_EQ(enemies[1]->title, "Robot");
    EXPECT_EQ(config.mapDatas[0]->title, "City");

    // Zombie exists but is no MapData, and Find answers null for that. Get throws for a name it
    // cannot deliver, as the last check shows.
    EXPECT_EQ(db.Find<MapData>("Zombie"), nullptr);
    // All also returns derived kinds: Zombie and Robot are CharacterData and City is MapData.
    EXPECT_EQ(db.All<ItemData>().size(), 3u);
    EXPECT_EQ(db.All<ActionSO>().front(), db.Find<ActionSO>("Scream"));
    EXPECT_THROW(db.Get<MapData>("Desert"), AssetError);
}

TEST_F(AssetDatabaseTest, BadAssetsStopTheLoadWithOneExactLine) {
    // Wraps the given fields in an otherwise valid record, so only the part under test can fail.
    // "hp" is required, so cases about other fields supply it too; the one that omits it tests
    // exactly that.
    const auto character = [](const std::string& fields) {
        return std::vector<AssetSource>{
            {"content/data/chars.json", R"({"Zombie": {"kind": "CharacterData", "title": "Zombie", )" + fields + "}}"}};
    };
    // After the file name comes the path to the faulty value, with list positions counted from 0.
    // In names a slash is written ~1 and a tilde ~0, so "Weird/~name" appears as /Weird~1~0name.
    const std::string prefix = "content/data/chars.json: /Zombie";
    struct Case {
        std::vector<AssetSource> sources;
        std::string message;
    };
    // Goes from single bad values through inline actions and references to whole files. The
    // messages are compared in full, so any change of wording has to be made here as well. In the
    // trailing comma case, column 46 is the closing brace right after the comma. The 41-digit
    // number is too large for an integer type, so it is reported as the floating-point value
    // 1.2345678901234568e+40.
    const Case cases[] = {
        {character(R"("hp": "fast")"), prefix + "/hp: expected an integer, found \"fast\""},
        {character(R"("hp": 2.5)"), prefix + "/hp: expected an integer, found 2.5"},
        {character(R"("hp": 3000000000)"), prefix + "/hp: expected an integer from -2147483648 to 2147483647, found 3000000000"},
        {character(R"("hp": 1, "isLock": "yes")"), prefix + "/isLock: expected true or false, found \"yes\""},
        {character(R"("hp": 1, "team": "Enemies")"), prefix + "/team: expected None, Allies or Enemy, found \"Enemies\""},
        {character(R"("hp": 1, "tint": "#12345")"),
         prefix + "/tint: expected a colour \"#RRGGBB\", \"#RRGGBBAA\", [r, g, b] or [r, g, b, a], found \"#12345\""},
        {character(R"("hp": 1, "offset": [1, 2])"), prefix + "/offset: expected [x, y, z], found [1,2]"},
        {character(R"("hp": 1, "footStep": {"x": 1})"), prefix + "/footStep: expected [x, y], found {\"x\":1}"},
        {character(R"("hp": 1, "falloff": [{"time": 0, "value": 1}, {"time": 1}])"),
         prefix + "/falloff/1: missing field \"value\" (a number)"},
        {character(R"("hp": 1, "falloff": [{"time": 0, "value": 1, "slope": 2}])"),
         prefix + "/falloff/0/slope: Keyframe has no field \"slope\""},
        {character(R"("hp": 1, "targets": ["Water", "Lava"])"),
         prefix + "/targets/1: expected a layer name or a number 0 to 31, found \"Lava\""},
        {character(R"("hp": 1, "targets": [32])"), prefix + "/targets/0: expected a layer name or a number 0 to 31, found 32"},
        {character(R"("hp": 1, "sprintKey": "hyper")"), prefix + "/sprintKey: expected a key name, found \"hyper\""},
        {character(R"("hp": 1, "pitch": {"min": 0})"), prefix + "/pitch: missing field \"max\" (a number)"},
        {character(R"("hp": 1, "tags": "slow")"), prefix + "/tags: expected a list, found \"slow\""},
        {character(R"("hp": 1, "tags": ["slow", 3])"), prefix + "/tags/1: expected a string, found 3"},
        {character(R"("title2": "typo", "hp": 1)"), prefix + "/title2: CharacterData has no field \"title2\""},
        {character(R"("team": "Allies")"), prefix + ": missing field \"hp\" (an integer)"},
        {character(R"("hp": 1, "actionList": [{"kind": "BotActionSO", "actionName": "Bite"}, {"actionName": "Kick"}])"),
         prefix + "/actionList/1: missing field \"kind\" (a kind of ActionSO: ActionSO, BotActionSO, NextBotActionSO)"},
        {character(R"("hp": 1, "actionList": [{"kind": "MapData", "title": "City"}])"),
         prefix + "/actionList/0/kind: expected a kind of ActionSO: ActionSO, BotActionSO, NextBotActionSO, found \"MapData\""},
        {character(R"("hp": 1, "actionList": [{"kind": "BotActionSO", "actionName": "Bite", "range": "far"}])"),
         prefix + "/actionList/0/range: expected a number, found \"far\""},
        {character(R"("hp": 1, "special": "Howl")"),
         prefix + "/special: expected the name of an ActionSO asset, found \"Howl\" (no such asset)"},
        {character(R"("hp": 1, "special": "Zombie")"),
         prefix + "/special: expected the name of an ActionSO asset, found \"Zombie\" (a CharacterData)"},
        {character(R"("hp": 1, "prefab": "Zombi")"), prefix + "/prefab: expected the name of a template, found \"Zombi\" (no such template)"},
        {{{"a.json", R"({"Zombie": {"kind": "CharacterData", "title": "Z", "hp": 1}})"},
          {"b.json", R"({"Zombie": {"kind": "MapData", "title": "Z"}})"}},
         "b.json: /Zombie: duplicate asset name, first defined in a.json"},
        {{{"a.json", R"({"Thing": {"title": "Z"}})"}},
         "a.json: /Thing: missing field \"kind\" (one of ActionSO, BotActionSO, CharacterData, GameConfig, ItemData, "
         "MapData, NextBotActionSO)"},
        {{{"a.json", R"({"Thing": {"kind": "Gun"}})"}},
         "a.json: /Thing/kind: expected one of ActionSO, BotActionSO, CharacterData, GameConfig, ItemData, MapData, "
         "NextBotActionSO, found \"Gun\""},
        {{{"a.json", R"({"Config": {"kind": "GameConfig", "itemDatas": {"Bosses": []}, "mapDatas": []}})"}},
         "a.json: /Config/itemDatas/Bosses: expected a key None, Allies or Enemy, found \"Bosses\""},
        {{{"a.json", R"({"Config": {"kind": "GameConfig", "itemDatas": {}, "mapDatas": [12345678901234567890123456789012345678901]}})"}},
         "a.json: /Config/mapDatas/0: expected the name of a MapData asset, or null, found 1.2345678901234568e+40"},
        {{{"a/b.json", R"({"Weird/~name": {"kind": "MapData"}})"}}, "a/b.json: /Weird~1~0name: missing field \"title\" (a string)"},
        {{{"a.json", R"({"City": {"kind": "MapData", "title": "A"}, "City": {"kind": "MapData", "title": "B"}})"}},
         "a.json: /City: duplicate member \"City\""},
        {{{"a.json", R"({"Config": {"kind": "GameConfig", "itemDatas": {}, "mapDatas": [[], {"a": 1, "b": {"c": 2, "c": 3}}]}})"}},
         "a.json: /Config/mapDatas/1/b/c: duplicate member \"c\""},
        {{{"a.json", R"([{"kind": "MapData", "title": "City", "isLock": false}])"}},
         "a.json: expected an object of named assets, found a list of length 1"},
        {{{"a.json", R"({"City": "MapData"})"}}, "a.json: /City: expected an asset object with a kind, found \"MapData\""},
        {{{"a.json", R"({"City": {"kind": "MapData", "title": "City",})"}},
         "a.json: parse error at line 1, column 46: syntax error while parsing object key - unexpected '}'; expected string literal"},
        {{{"a.json", ""}},
         "a.json: parse error at line 1, column 1: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal"},
        // The parser reports this one as out of range, not as a parse error.
        {{{"a.json", R"({"City": {"kind": "MapData", "title": 1e999}})"}}, "a.json: number overflow parsing '1e999'"},
    };
    // EXPECT_EQ does not stop the loop, so one run reports every case that differs.
    for (const Case& c : cases) EXPECT_EQ(LoadError(c.sources), c.message);
}

TEST_F(AssetDatabaseTest, NamedReferencesAreCheckedOnceTheirOwnerCanFindThem) {
    const std::vector<AssetSource> unknownClip = {
        {"c.json", R"({"Robot": {"kind": "CharacterData", "title": "Robot", "hp": 1, "hitClip": "clank"}})"}};

    // Nobody can find clips yet: the name is kept and the reference reads as null.
    AssetDatabase db;
    db.Load(unknownClip);
    // Null alone could also mean that no clip was given; the stored name is what tells the two
    // apart.
    const CharacterData& robot = db.Get<CharacterData>("Robot");
    EXPECT_EQ(robot.hitClip.name(), "clank");
    EXPECT_EQ(robot.hitClip.get(), nullptr);

    NamedResolver<SoundClip>::find = [](std::string_view name) { return name == FOOTSTEP.name ? &FOOTSTEP : nullptr; };
    // Supplies the words the error line uses for this type, both in "the name of a sound clip" and
    // in "no such sound clip".
    NamedResolver<SoundClip>::kind = "sound clip";
    // The same text that loaded above now fails, since a finder exists and does not know "clank".
    EXPECT_EQ(LoadError(unknownClip), "c.json: /Robot/hitClip: expected the name of a sound clip, found \"clank\" (no such sound clip)");
}

TEST_F(AssetDatabaseTest, FailedLoadLeavesTheDatabaseAsItWas) {
    AssetDatabase db;
    const AssetSource good[] = {{"maps.json", MAPS}};
    db.Load(good);
    // Desert is valid on its own and Broken lacks its title. Desert must still be absent
    // afterwards, which shows that a load takes effect as a whole or not at all.
    const AssetSource bad[] = {{"more.json", R"({"Desert": {"kind": "MapData", "title": "Desert"}, "Broken": {"kind": "MapData"}})"}};
    EXPECT_THROW(db.Load(bad), AssetError);
    EXPECT_EQ(db.size(), 1u);
    EXPECT_NE(db.Find<MapData>("City"), nullptr);
    EXPECT_EQ(db.Find<MapData>("Desert"), nullptr);
}

TEST_F(AssetDatabaseTest, LoadsEveryJsonFileBelowADirectoryInPathOrder) {
    // The process id keeps test processes running at the same time out of each other's directory.
    const std::filesystem::path root = std::filesystem::temp_directory_path() / ("assets-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "maps");
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before anything loads it.
    std::ofstream(root / "maps" / "city.json") << MAPS;
    std::ofstream(root / "b.json") << R"({"Desert": {"kind": "MapData", "title": "Desert"}})";
    // Not valid JSON, so the load would fail if files were not chosen by their extension.
    std::ofstream(root / "notes.txt") << "not an asset";
    // Comes first in path order yet names maps from the two later files, so references also have
    // to work forwards across a directory.
    std::ofstream(root / "a.json") << R"({"Config": {"kind": "GameConfig", "itemDatas": {}, "mapDatas": ["City", "Desert"]}})";

    AssetDatabase db;
    db.LoadDirectory(root);
    const auto maps = db.All<MapData>();
    ASSERT_EQ(maps.size(), 2u);
    // b.json sorts before maps/city.json, so Desert comes first although its file was written
    // second.
    EXPECT_EQ(maps[0]->title, "Desert");
    EXPECT_EQ(db.Get<GameConfig>("Config").mapDatas[0]->title, "City");

    // Opening the file again truncates it, so the bad record replaces the good one.
    std::ofstream(root / "maps" / "city.json") << R"({"City": {"kind": "MapData", "title": 7}})";
    try {
        db.LoadDirectory(root);
        // Reached only when no exception was thrown; without it a load that wrongly succeeded
        // would pass unnoticed.
        ADD_FAILURE() << "a bad file loaded";
    } catch (const AssetError& error) {
        // The error carries file and path separately as well as in its message, and the path
        // starts at the asset's name.
        EXPECT_EQ(error.file(), (root / "maps" / "city.json").string());
        EXPECT_EQ(error.path(), "/City/title");
    }
    // The earlier a.json refers to City, which cannot be found once the maps folder is skipped, so
    // it is emptied first.
    std::ofstream(root / "a.json") << "{}";
    db.LoadDirectory(root, {"maps"});
    // Only Desert is left. City, loaded by the first call, is gone, so a successful load replaces
    // the earlier records instead of adding to them.
    EXPECT_EQ(db.All<MapData>().size(), 1u) << "the bad file sits in a skipped folder";
    std::filesystem::remove_all(root);
    // A directory that does not exist is reported as an AssetError too, not taken as an empty set
    // of assets.
    EXPECT_THROW(db.LoadDirectory(root), AssetError);
}

}  // namespace
}  // namespace eng
