/*
 * Runs the spawning, scene stepping and screen feedback of a play-through from one surviving
 * instance. The selection fields name what the next spawn makes: Spawn passes them to Place, which
 * draws an instance from ObjectorPooling and shows it; Spawn then moves it to free room and
 * records it for undo. Awake settles which instance survives before anything subscribes, so a
 * duplicate never reacts to events. The damage flash and the frame counter run apart from
 * spawning, the first as a coroutine on the vignette FindPostProcessing last found, the second
 * through Update and OnGUI.
 */
#include "game/sandbox/GameController.h"

#include <cstdio>

#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/services/Haptics.h"
#include "game/ads/AdsEventManager.h"
#include "game/audio/SoundManager.h"
#include "game/characters/Entity.h"
#include "game/startup/Loader.h"
#include "game/core/PrefInfo.h"
#include "game/sandbox/ObjectorPooling.h"
#include "game/sandbox/SpawnRoom.h"

using Orvan::Kel::FPS::Entity;
using Orvan::Kel::Monet::CharacterData;

void GameController::Awake() {
    eng::Application::SetTargetFrameRate(60);
    // A second controller leaves before it subscribes or touches the shared state, so the first
    // keeps its selection and handles each advert event once.
    if (instance && instance.get() != this) {
        eng::Destroy(&gameObject());
        return;
    }
    AdsEventManager::OnAppOpenAdReadyToShow.Add(this, [this] { ActiveFakeLoading(); });
    AdsEventManager::OnAppOpenAdClosed.Add(this, [this] { DeactiveFakeLoading(); });
    eng::SceneManager::DontDestroyOnLoad(gameObject());
    currentSceneIndex = 0;
    instance = this;
    Entity::botTargetLayer = &botTargetLayer;
    if (config) itemDatas = config->itemDatas;
    // The controller outlives the scene whose volume it found; each new scene brings its own.
    eng::SceneManager::sceneLoaded().Add(this, [this](eng::Scene&) { FindPostProcessing(); });
}

void GameController::OnDestroy() {
    // A duplicate destroyed by Awake also comes through here; its own mask has another address, so
    // the survivor's pointer stays set.
    if (Entity::botTargetLayer == &botTargetLayer) Entity::botTargetLayer = nullptr;
    eng::SceneManager::sceneLoaded().Remove(this);
    AdsEventManager::OnAppOpenAdReadyToShow.Remove(this);
    AdsEventManager::OnAppOpenAdClosed.Remove(this);
}

void GameController::Start() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayAmbient(0);
    FindPostProcessing();
}

void GameController::FindPostProcessing() {
    eng::PostProcessVolume* volume = eng::FindObjectOfType<eng::PostProcessVolume>();
    // Finding the same volume again must not re-read its colour: during a flash that would store a
    // reddened vignette as the colour to fade back to.
    if (!volume || volume == postProcessing.get()) return;
    postProcessing = volume;
    profile_ = volume->profile;
    vignette = &profile_->vignette;
    currentColor = vignette->color;
}

void GameController::Update() {
    if (!isShowFps) {
        fps = -1;
        return;
    }
    counter += eng::Time::deltaTime();
    ++frames;
    if (counter >= 1) {
        // Dividing by the time really elapsed corrects for the overshoot past one second: 61
        // frames in 1.02 s give 59.8, shown as 60.
        fps = static_cast<float>(frames) / counter;
        counter = 0;
        frames = 0;
    }
}

void GameController::OnGUI() {
    if (fps <= 0) return;
    if (!whiteStyle) {
        eng::GUIStyle style;
        style.fontSize = 20;
        style.bold = true;
        style.wordWrap = true;
        style.alignment = eng::TextAnchor::LowerCenter;
        whiteStyle = style;
        style.color = eng::Color::black;
        blackStyle = style;
    }
    constexpr float INSET = 15;
    const eng::Rect area{INSET, INSET, static_cast<float>(eng::Screen::width()) - 2 * INSET,
                         static_cast<float>(eng::Screen::height()) - 2 * INSET};
    char label[32];
    std::snprintf(label, sizeof label, "FPS: %.0f", fps);
    // Four black copies a pixel off each way outline the white one.
    for (const eng::Vector2 shift : {eng::Vector2{1, 0}, eng::Vector2{-1, 0}, eng::Vector2{0, 1}, eng::Vector2{0, -1}})
        eng::GUI::Label({area.x + shift.x, area.y + shift.y, area.width, area.height}, label, *blackStyle);
    eng::GUI::Label(area, label, *whiteStyle);
}

void GameController::Spawn(eng::Vector3 pos) {
    onSpawn.Invoke();
    eng::GameObject* spawned = Place(selectedType, currentNameSpawn, selectedItemData, pos, eng::Quaternion::identity);
    if (!spawned) return;
    // Shown, its colliders have a place in the world to be measured by.
    spawned->transform().SetPosition(FreeRoomNear(*spawned, pos, spawnLayers));
    // Place does not record, so a caller that wants its placement undoable must do this itself.
    // The pool exists here, or Place would have returned null.
    ObjectorPooling::instance->placements.Record(*spawned);
}

eng::GameObject* GameController::Place(TypeObject type, std::string_view name, const Orvan::Kel::Monet::ItemData* record,
                                       eng::Vector3 pos, eng::Quaternion rotation) {
    ObjectorPooling* pool = ObjectorPooling::instance.get();
    eng::GameObject* spawned = pool ? pool->Get(type, name) : nullptr;
    if (!spawned) return nullptr;
    Entity* entity = spawned->GetComponent<Entity>();
    // The bar's record is the character's own; a record of another kind leaves the entity's data.
    if (entity && record)
        if (const auto* character = dynamic_cast<const CharacterData*>(record)) entity->data = character;
    // The pose is set before the instance is shown, so a recycled one does not appear where it
    // last stood.
    spawned->transform().SetPositionAndRotation(pos, rotation);
    if (!entity) {
        // A prop taken back by undo or a load is idle and comes out at rest.
        if (auto* body = spawned->GetComponent<eng::Rigidbody>()) {
            body->SetVelocity(eng::Vector3::zero);
            body->SetAngularVelocity(eng::Vector3::zero);
        }
        spawned->SetActive(true);
        return spawned;
    }
    entity->SetUp();
    entity->Show();
    return spawned;
}

bool GameController::Undo() {
    ObjectorPooling* pool = ObjectorPooling::instance.get();
    return pool && pool->placements.UndoLast();
}

// Steps to the name after the current one, wrapping to the front. With A, B, C: B gives C, while
// C, which the loop stops short of, and a name not in the list both give A.
void GameController::OnIncreaseSpawnIndex() {
    ObjectorPooling* pool = ObjectorPooling::instance.get();
    if (!pool) return;
    const auto category = pool->temps.find(selectedType);
    if (category == pool->temps.end() || category->second.empty()) return;
    const auto& names = category->second;
    for (size_t k = 0; k + 1 < names.size(); ++k)
        if (names[k].name == currentNameSpawn) {
            currentNameSpawn = names[k + 1].name;
            return;
        }
    currentNameSpawn = names.front().name;
}

const Orvan::Kel::Monet::ItemData* GameController::FindItem(std::string_view title, TypeObject& type) const {
    for (const auto& [category, items] : itemDatas)
        for (const auto& item : items)
            if (item && item->title == title) {
                // Written only on a match, so the caller's value survives a miss. Categories are
                // searched in enum order, so a title used twice resolves to the lower one.
                type = category;
                return item.get();
            }
    return nullptr;
}

void GameController::OnSwitchSpawnType() {
    eng::Log::Error("switch spawn type");
    selectedType = static_cast<TypeObject>((static_cast<int>(selectedType) + 1) % TYPE_OBJECT_COUNT);
    // When the current name is not in the new category, this step finds no match and picks that
    // category's first item; a category without templates leaves the name as it was.
    OnIncreaseSpawnIndex();
}

void GameController::DamageSplash() {
    if (!postProcessing) return;
    // A second hit restarts the flash; two coroutines at once would both write the vignette
    // colour.
    StopCoroutine(splashCoroutine);
    splashCoroutine = StartCoroutine(Splash());
}

eng::Routine GameController::Splash() {
    vignette->color = redColor;
    for (float timer = 0; timer < timeShow; timer += eng::Time::deltaTime()) {
        vignette->color = eng::Color::Lerp(redColor, currentColor, timer / timeShow);
        co_await eng::WaitForNextFrame{};
    }
}

void GameController::OnVibration() {
    if (PrefInfo::IsOn(PrefInfo::VIBRATION)) eng::Haptics::Vibrate();
}

void GameController::ActiveFakeLoading() {
    if (Loader* loader = Loader::instance.get()) loader->Show();
}

void GameController::DeactiveFakeLoading() {
    if (Loader* loader = Loader::instance.get()) loader->Hide();
}

void GameController::NextScene() {
    const int count = eng::SceneManager::sceneCountInBuildSettings();
    // With 3 scenes, index 2 goes on to 0; PreviousScene goes from 0 back to 2.
    currentSceneIndex = currentSceneIndex + 1 >= count ? 0 : currentSceneIndex + 1;
    eng::SceneManager::LoadScene(currentSceneIndex);
}

void GameController::PreviousScene() {
    const int count = eng::SceneManager::sceneCountInBuildSettings();
    currentSceneIndex = currentSceneIndex - 1 < 0 ? count - 1 : currentSceneIndex - 1;
    eng::SceneManager::LoadScene(currentSceneIndex);
}

void GameController::Restart() { eng::SceneManager::LoadScene(currentSceneIndex); }
