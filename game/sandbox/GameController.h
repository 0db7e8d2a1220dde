#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/ui/GUI.h"
#include "game/catalogue/GameConfig.h"
#include "game/catalogue/TypeObject.h"

namespace eng {
class PostProcessVolume;
struct PostProcessProfile;
struct Vignette;
class Scene;
}  // namespace eng

// The play-through's controller, alive from its first scene to the end of the game: the
// catalogue, the layer masks every ray is cast against, the spawn selection and the spawn
// itself, plus the damage flash, the death vibration and the frame counter.
class GameController : public eng::Component {
public:
    static inline eng::Ref<GameController> instance;

    const Orvan::Kel::Monet::GameConfig* config = nullptr;
    eng::LayerMask spawnLayers;
    eng::LayerMask projectileHitLayer;
    eng::LayerMask enemyProjectileHitLayer;
    eng::LayerMask interactLayer;
    eng::LayerMask dragableLayer;
    eng::LayerMask botTargetLayer;

    std::string currentNameSpawn = "Object1";
    TypeObject selectedType = TypeObject::Enemies;
    // The item bar's chosen record; null while the bar shows none (or there is no bar).
    const Orvan::Kel::Monet::ItemData* selectedItemData = nullptr;
    // The bar's catalogue: the configuration's lists, whose records (and lock flags) are shared.
    std::map<TypeObject, std::vector<eng::AssetRef<Orvan::Kel::Monet::ItemData>>> itemDatas;

    int currentSceneIndex = 0;
    bool isShowFps = true;
    float counter = 0;
    int frames = 0;
    float fps = 0;

    static inline std::optional<eng::GUIStyle> whiteStyle;  // made on the first draw
    static inline std::optional<eng::GUIStyle> blackStyle;

    eng::Ref<eng::PostProcessVolume> postProcessing;
    eng::Vignette* vignette = nullptr;
    eng::Color redColor{0.85f, 0.05f, 0.05f, 1};
    eng::Color currentColor;
    float timeShow = 0.4f;
    eng::RoutineHandle splashCoroutine;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;
    void OnDestroy() override;

    // Raised at the start of every spawn: the HUD checks whether the rating prompt is due.
    eng::Event<> onSpawn;
    void Spawn(eng::Vector3 pos);
    // Puts an instance of the catalogue item `name` of `type` at a pose, as a spawn does; a
    // character's record becomes its entity's data. Null when the item has no template.
    eng::GameObject* Place(TypeObject type, std::string_view name, const Orvan::Kel::Monet::ItemData* record,
                           eng::Vector3 pos, eng::Quaternion rotation);
    // Takes back the newest placement still in the world; false when there is none.
    bool Undo();
    void OnSelectedType(TypeObject type) { selectedType = type; }
    void OnSelectedItem(const std::string& n) { currentNameSpawn = n; }
    void OnSelectedItemData(const Orvan::Kel::Monet::ItemData* item) { selectedItemData = item; }
    void OnIncreaseSpawnIndex();
    void OnSwitchSpawnType();
    // The catalogue record titled `title` and its category in `type`; null when there is none.
    const Orvan::Kel::Monet::ItemData* FindItem(std::string_view title, TypeObject& type) const;

    void DamageSplash();
    void OnVibration();

    void ActiveFakeLoading();
    void DeactiveFakeLoading();

    void NextScene();
    void PreviousScene();
    void Restart();

private:
    void FindPostProcessing();
    eng::Routine Splash();

    std::shared_ptr<eng::PostProcessProfile> profile_;  // keeps `vignette` valid past its scene
};
