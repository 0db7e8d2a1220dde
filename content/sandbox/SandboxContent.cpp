/*
 * Sets up the sandbox in two stages. RegisterSandboxContent fills the shared registries with
 * kinds, templates, icons and commands, and loads the data records between them;
 * AddSandboxToPlayScene then instantiates the controller and pools from those templates and builds
 * the screens. The first must have run before the second, which uses the templates it finds
 * without checking them.
 */
#include "content/sandbox/SandboxContent.h"

#include "content/audio/AudioContent.h"
#include "content/audio/EffectTemplates.h"
#include "content/maps/MapBuilder.h"
#include "content/sandbox/IconStudio.h"
#include "content/sandbox/ItemBarBuilder.h"
#include "content/sandbox/BotCommands.h"
#include "content/sandbox/SimulationHash.h"
#include "content/sandbox/SandboxCommands.h"
#include "content/sandbox/SandboxSaveCommands.h"
#include "content/sandbox/SandboxParts.h"
#include "content/templates/TemplateLibrary.h"
#include "content/ui/Screens.h"
#include "content/vehicles/VehicleTemplates.h"
#include "content/world/WorldContent.h"
#include "content/weapons/ProjectileTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/core/GameLayers.h"
#include "engine/services/AssetDatabase.h"
#include "game/bots/BotActions.h"
#include "engine/services/NamedRef.h"
#include "engine/ui/Sprite.h"
#include "game/catalogue/CatalogueKinds.h"
#include "game/sandbox/EffectPooling.h"
#include "game/catalogue/GameConfig.h"
#include "game/sandbox/GameController.h"
#include "game/sandbox/ObjectorPooling.h"
#include "game/sandbox/ProjectilePooling.h"

using Orvan::Kel::Monet::GameConfig;

namespace {

const GameConfig* Config() { return eng::AssetDatabase::Shared().Find<GameConfig>("GameConfig"); }

void BuildGameController(eng::GameObject& root) {
    auto& game = root.AddComponent<GameController>();
    game.config = Config();
    const eng::LayerMask world = eng::LayerMask::GetMask({0, sandbox_layers::PROP});
    // Characters are left out of this mask, while the projectile mask below adds them.
    game.spawnLayers = world;
    // The player's layer is absent here and joins only in the enemy mask, so the two kinds of shot
    // differ in just that layer.
    game.projectileHitLayer = world | eng::LayerMask::GetMask({sandbox_layers::CHARACTER});
    // The bots' shots and blasts reach the player too.
    game.enemyProjectileHitLayer = game.projectileHitLayer | eng::LayerMask::GetMask({GameLayers::PLAYER});
    // Layer 0 is left out, so whatever lies on it can't be dragged, though spawning and shots do
    // take it in.
    game.dragableLayer = eng::LayerMask::GetMask({sandbox_layers::PROP, sandbox_layers::CHARACTER});
    // Enemies hunt the player as well as the allies.
    game.botTargetLayer = eng::LayerMask::GetMask({sandbox_layers::CHARACTER, GameLayers::PLAYER});
    game.interactLayer = eng::LayerMask::GetMask({GameLayers::INTERACT});
}

// The spawn pool's templates follow the catalogue, so the bar and the pool name items alike.
void BuildPools(eng::GameObject& root) {
    auto& objects = root.AddComponent<ObjectorPooling>();
    // Without a config the object pool gets no templates, but the projectile and effect pools are
    // still set up. Null catalogue entries are skipped.
    if (const GameConfig* config = Config())
        for (const auto& [type, items] : config->itemDatas)
            for (const auto& item : items)
                if (item) objects.temps[type].push_back({item->title, eng::Template::Find(item->title)});
    root.AddComponent<ProjectilePooling>().temps = ProjectileTemplates();
    AddEffectTemplates(root.AddComponent<EffectPooling>());
}

}  // namespace

void RegisterDataTemplates(const std::filesystem::path& dataDirectory) {
    // Kinds, brains and face materials go in before the library loads, so that its templates can
    // refer to them.
    RegisterTemplateKinds();
    RegisterBotBrains();
    RegisterNextBotFaces();
    LoadTemplateLibrary(dataDirectory);
}

void RegisterSandboxContent(const ContentSettings& settings) {
    RegisterCatalogueKinds();
    Orvan::Kel::FPS::RegisterBotActionKinds();
    // Returns a bare pointer, so whoever resolves a name this way doesn't share ownership of the
    // sprite. Set before the records load, so that names in them can be resolved.
    eng::NamedResolver<eng::Sprite>::find = [](std::string_view name) { return eng::Sprite::Find(name).get(); };
    eng::NamedResolver<eng::Sprite>::kind = "sprite";
    // Each template registers its item's icon with it.
    RegisterVehicleTemplates();
    RegisterTrapTemplates();
    RegisterPortalTemplates();
    RegisterPortalGateTemplates();
    RegisterPickupTemplates();
    RegisterDataTemplates(settings.dataDirectory);
    RegisterLayoutPreviews(settings.dataDirectory);
    // Every record kind, template and icon is known now.
    eng::AssetDatabase::Shared().LoadDirectory(settings.dataDirectory, {MAP_LAYOUT_FOLDER, TEMPLATE_FOLDER});
    // The checks come after loading because they need both the records and the templates.
    CheckCatalogueTemplates();
    CheckVehicleTunings();
    RegisterItemBarTemplates();
    RegisterItemBarQuery();
    // This name and "Pools" are looked up again in AddSandboxToPlayScene and must stay the same
    // there.
    eng::Template::Register("GameController", BuildGameController);
    eng::Template::Register("Pools", BuildPools);
    RegisterSandboxCommands();
    RegisterTemplateQuery();
    RegisterSandboxSaveCommands();
    RegisterBotCommands();
    RegisterSimulationHash();
    RegisterVehicleCommands();
    RegisterTrapCommands();
    RegisterPortalCommands();
    RegisterPickupCommands();
}

void AddSandboxToPlayScene(eng::Scene&) {
    AddSoundManager();
    // The controller and pools exist before the item bar and screens are built.
    eng::Template::Find("GameController")->Instantiate();
    eng::Template::Find("Pools")->Instantiate();
    BuildItemBar();
    BuildPlayScreens();
    // The flag is asked of the class, not an object, so a later play scene adds no studio once the
    // icons are rendered.
    if (!IconStudio::rendered()) eng::GameObject::Create("Icon Studio").AddComponent<IconStudio>();
}
