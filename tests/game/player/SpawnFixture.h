#pragma once
#include "tests/game/player/PlayerFixture.h"

#include "engine/physics/Rigidbody.h"
#include "game/sandbox/GameController.h"
#include "game/sandbox/ObjectorPooling.h"

// The shipped player on the first map with the item bar's spawns at hand: things placed in
// front of the player and the view pointed where a test needs it.
struct SpawnFixture : PlayerFixture {
    GameController* game = nullptr;

    void SetUp() override {
        Load();
        Frames(60);  // the first weapon out
        game = GameController::instance.get();
    }

    eng::Transform& view() { return *player().AimTransform(); }
    void Look(eng::Vector3 from, eng::Vector3 at) { view().SetPositionAndRotation(from, eng::Quaternion::LookRotation(at - from)); }
    eng::Vector3 Ahead(float metres) { return position() + player().transform().forward() * metres; }

    void Select(TypeObject type, size_t item) {
        const Orvan::Kel::Monet::ItemData* record = game->itemDatas.at(type).at(item).get();
        game->OnSelectedType(type);
        game->OnSelectedItem(record->title);
        game->OnSelectedItemData(record);
    }
    eng::GameObject* LastSpawned(TypeObject type) {
        const auto& instances = ObjectorPooling::instance->pools[type][game->currentNameSpawn];
        return instances.empty() ? nullptr : instances.back().get();
    }
    // A loose body put down in front of the player, as a spawn would.
    eng::Rigidbody& SpawnAhead(TypeObject type, size_t item, float metres) {
        Select(type, item);
        game->Spawn(Ahead(metres));
        Frames(30);
        eng::GameObject* spawned = LastSpawned(type);
        EXPECT_NE(spawned, nullptr);
        return *spawned->GetComponent<eng::Rigidbody>();
    }
};
