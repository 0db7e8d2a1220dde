#pragma once
#include <functional>
#include <string>

#include "engine/core/Core.h"
#include "game/characters/Controller.h"
#include "game/characters/Entity.h"
#include "game/core/BatchUpdateController.h"
#include "game/catalogue/CharacterData.h"

// Builds an object as a template would: fields are wired before Awake runs, as in the editor.
inline eng::GameObject& Build(const std::string& name, const std::function<void(eng::GameObject&)>& wire) {
    return eng::Template(name, wire).Instantiate();
}

// A character record made in code, as the data assets would hold it.
inline Orvan::Kel::Monet::CharacterData MakeCharacter(const std::string& title, int hp, int dmg = 20) {
    Orvan::Kel::Monet::CharacterData data;
    data.title = title;
    data.stat = {hp, dmg};
    return data;
}

// A controller that records what its entity told it and hides the body at death, as the bots do.
class RecordingController : public Orvan::Kel::FPS::Controller {
public:
    int setUps = 0;
    int deaths = 0;
    int hits = 0;
    int meleeDamage = 0;
    bool hideOnDeath = true;

    void Awake() override { entity = GetComponent<Orvan::Kel::FPS::Entity>(); }
    void SetUp() override { ++setUps; }
    void Dead() override {
        ++deaths;
        if (hideOnDeath) entity->OnDead();
    }
    void OnGetHit(Orvan::Kel::FPS::Entity*) override { ++hits; }
    int MeleeWeaponDamage() const override { return meleeDamage; }
};

// An engine with the scene's batch dispatcher in place, as every play scene has one.
struct SandboxFixture {
    eng::Engine engine;
    SandboxFixture() { eng::GameObject::Create("Batch").AddComponent<BatchUpdateController>(); }
};
