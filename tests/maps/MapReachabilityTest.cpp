// Every shipped map loads, and a player at its spawn can walk to everything placed on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Content.h"
#include "content/maps/MapBuilder.h"
#include "content/maps/MapLayout.h"
#include "engine/core/Core.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/AssetDatabase.h"
#include "engine/services/TweenSystem.h"
#include "game/catalogue/GameConfig.h"

using namespace eng;

namespace {

// How far a placement may stand from the walkable surface: a vehicle's or a pick-up's root sits
// on the ground, a trap's volume and a portal on a wall a little off it.
constexpr float SNAP = 3.0f;

struct MapReachabilityTest : ::testing::Test {
    Engine engine;
    PhysicsWorld& physics = engine.AddSystem<PhysicsWorld>();
    NavSystem& nav = engine.AddSystem<NavSystem>(NavMeshSettings{}, [this](auto& vertices, auto& indices) {
        physics.GetStaticTriangles(vertices, indices, LayerMask::Everything());
    });

    MapReachabilityTest() {
        engine.AddSystem<TweenSystem>();
        RegisterContent({KEL_DATA_DIR, {}, {}});
    }
};

}  // namespace

TEST_F(MapReachabilityTest, EveryPlacementOfEveryMapIsReachableOnFootFromTheSpawn) {
    const auto* config = AssetDatabase::Shared().Find<Orvan::Kel::Monet::GameConfig>("GameConfig");
    ASSERT_TRUE(config);
    ASSERT_FALSE(config->mapDatas.empty());
    for (const auto& map : config->mapDatas) {
        SCOPED_TRACE(map->title);
        const MapLayout layout = ReadMapLayout(std::filesystem::path(KEL_DATA_DIR) / MAP_LAYOUT_FOLDER / (map->title + ".json"));
        SceneManager::LoadScene("Map " + map->title);
        engine.RunFrames(3, 0.02f);
        ASSERT_TRUE(nav.mesh()) << "a navigation mesh was built";
        ASSERT_TRUE(layout.spawnPoints.contains("spawn"));
        const Vector3 spawn = layout.spawnPoints.at("spawn").position;
        for (const auto& [section, list] : MapLayout::PlacementSections())
            for (const MapPlacement& placed : layout.*list) {
                const Vector3 at = placed.position ? *placed.position : layout.spawnPoints.at(placed.at).position;
                NavPath path;
                nav.mesh()->FindPath(spawn, at, path, SNAP);
                EXPECT_FALSE(path.error || path.partial) << section << " " << placed.templateRef.name() << " at " << at.x << ", "
                                                         << at.y << ", " << at.z << ": " << path.errorMessage;
            }
        EXPECT_EQ(layout.player.size(), 1u) << "a map places the player once";
    }
}
