/*
 * Loads catalogue JSON through AssetDatabase and checks the records that come out of it. The
 * fixture registers the record kinds before a test calls Load, and records are then fetched by
 * type and by their key in the JSON. Three inputs are covered: the shipped files read from
 * KEL_DATA_DIR, a small inline sample that leans on defaults, and broken sources whose error text
 * must point at the faulty spot.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "engine/services/AssetDatabase.h"
#include "game/catalogue/CatalogueKinds.h"
#include "game/catalogue/CharacterData.h"
#include "game/catalogue/GameConfig.h"

using namespace eng;
using namespace Orvan::Kel::Monet;

namespace {

// A file that cannot be opened gives an empty string, not an error, so a missing data file shows
// itself only once its text is loaded.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The sandbox's own data files, as the game ships them.
std::vector<AssetSource> ShippedCatalogue() {
    const std::filesystem::path data = KEL_DATA_DIR;
    std::vector<AssetSource> sources;
    // The relative name travels with the text because load errors begin with it, as "bad.json: "
    // does further down.
    for (const char* file : {"game-config.json", "characters/enemies.json", "characters/allies.json",
                             "characters/nextbots.json", "items/interactions.json", "items/builders.json"})
        sources.push_back({file, ReadText(data / file)});
    return sources;
}

struct CatalogueTest : ::testing::Test {
    AssetDatabase assets;
    CatalogueTest() { RegisterCatalogueKinds(); }
};

TEST_F(CatalogueTest, ShippedCatalogueFillsEveryCategoryWithALockedItem) {
    assets.Load(ShippedCatalogue());
    const GameConfig& config = assets.Get<GameConfig>("GameConfig");
    struct Expectation {
        TypeObject type;
        size_t atLeast;
        bool characters;
    };
    for (const Expectation e : {Expectation{TypeObject::Enemies, 6, true}, Expectation{TypeObject::Allies, 3, true},
                                Expectation{TypeObject::Nextbots, 4, true}, Expectation{TypeObject::Interactions, 4, false},
                                Expectation{TypeObject::Builders, 4, false}}) {
        // at() throws when a category is missing, so an absent list fails the test instead of
        // passing as an empty one.
        const auto& items = config.itemDatas.at(e.type);
        EXPECT_GE(items.size(), e.atLeast);
        int locked = 0;
        for (const auto& item : items) {
            // A list may hold null slots, so this has to stop the test before the lines below
            // dereference the item.
            ASSERT_TRUE(item);
            locked += item->isLock ? 1 : 0;
            // Both sides must agree: items in the three character categories are CharacterData,
            // and those in the other two must not be.
            EXPECT_EQ(dynamic_cast<const CharacterData*>(item.get()) != nullptr, e.characters) << item->title;
            EXPECT_FALSE(item->iconTexture.name().empty()) << item->title;
        }
        EXPECT_GE(locked, 1);
        // With six enemies, for example, one to five of them may be locked.
        EXPECT_LT(locked, static_cast<int>(items.size())) << "the bar opens on an unlocked item";
    }
    ASSERT_FALSE(config.mapDatas.empty());
    EXPECT_EQ(config.mapDatas[0]->title, "Playground") << "PLAY opens the first map";
    for (const auto& map : config.mapDatas) {
        ASSERT_TRUE(map);
        EXPECT_FALSE(map->title.empty());
    }
}

TEST_F(CatalogueTest, RecordsReadTheirFieldsAndDefaults) {
    // Imp states only its hp, so the dmg and speed checked below are defaults.
    assets.Load(std::vector<AssetSource>{{"c.json", R"({
        "Imp": { "kind": "CharacterData", "title": "Imp", "stat": { "hp": 30 } },
        "Cfg": { "kind": "GameConfig", "itemDatas": { "Enemies": ["Imp", null] }, "mapDatas": [] }
    })"}});
    const auto& imp = assets.Get<CharacterData>("Imp");
    EXPECT_EQ(imp.stat.hp, 30);
    EXPECT_EQ(imp.stat.dmg, 20);
    EXPECT_EQ(imp.speed, 4.0f);
    EXPECT_FALSE(imp.isLock);
    const auto& config = assets.Get<GameConfig>("Cfg");
    EXPECT_EQ(config.maxJetEnergy, 100.0f);
    EXPECT_FLOAT_EQ(config.jetEnergyCPF, 0.16f);
    // Comparing addresses shows that the name "Imp" resolves to the one loaded record, not to a
    // copy.
    EXPECT_EQ(config.itemDatas.at(TypeObject::Enemies)[0].get(), &imp);
    EXPECT_FALSE(config.itemDatas.at(TypeObject::Enemies)[1]) << "an empty slot stays empty";
    imp.isLock = true;  // the one field the game writes, seen through every reference
    EXPECT_TRUE(config.itemDatas.at(TypeObject::Enemies)[0]->isLock);
}

TEST_F(CatalogueTest, BadCatalogueNamesFileAndPlace) {
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"Cfg": {"kind": "GameConfig", "itemDatas": {"Monsters": []}, "mapDatas": []}})",
         "bad.json: /Cfg/itemDatas/Monsters: "},
        {R"({"Imp": {"kind": "CharacterData", "title": "Imp", "stat": {"hp": "lots"}}})",
         "bad.json: /Imp/stat/hp: expected an integer, found \"lots\""},
        {R"({"Cfg": {"kind": "GameConfig", "itemDatas": {"Enemies": ["Ghost"]}, "mapDatas": []}})",
         "bad.json: /Cfg/itemDatas/Enemies/0: "},
    };
    for (const Case& c : cases) {
        // A new database for each case keeps a failed load from affecting the next one.
        AssetDatabase fresh;
        try {
            fresh.Load(std::vector<AssetSource>{{"bad.json", c.json}});
            ADD_FAILURE() << "loaded " << c.json;
        } catch (const AssetError& e) {
            // rfind with position 0 can match only at the start, so this is a prefix test.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
}

}  // namespace
