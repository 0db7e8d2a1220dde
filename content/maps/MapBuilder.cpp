/*
 * Turns a map's JSON layout into a playable scene. RegisterMapScenes adds one scene for each
 * MapData asset with a usable title. Preparing such a scene reads the layout file, and the builder
 * that results hands the layout to BuildMap. That sets up the update controller, atmosphere and
 * lights first, then the blocks, play area, spawn points and camera, and last the placed templates
 * and the sandbox, so that later objects find the world already standing.
 */
#include "content/maps/MapBuilder.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "content/maps/MapLayout.h"
#include "content/sandbox/SandboxContent.h"
#include "content/startup/StartupContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Texture.h"
#include "engine/services/AssetDatabase.h"
#include "game/core/BatchUpdateController.h"
#include "game/core/GameUtility.h"
#include "game/core/PlayArea.h"
#include "game/catalogue/ItemData.h"

namespace {

// Cube leaves the switch for the final return, so a value outside the enum gives a cube as well.
eng::PrimitiveType PrimitiveOf(MapShape shape) {
    switch (shape) {
        case MapShape::Sphere: return eng::PrimitiveType::Sphere;
        case MapShape::Capsule: return eng::PrimitiveType::Capsule;
        case MapShape::Cylinder: return eng::PrimitiveType::Cylinder;
        case MapShape::Cube: break;
    }
    return eng::PrimitiveType::Cube;
}

// The collider is chosen apart from the visible shape, so a cylinder may carry a box. None leaves
// a block that is seen but has no collider.
void AddCollider(eng::GameObject& object, MapCollider collider) {
    switch (collider) {
        case MapCollider::Box: object.AddComponent<eng::BoxCollider>(); break;
        case MapCollider::Sphere: object.AddComponent<eng::SphereCollider>(); break;
        case MapCollider::Capsule: object.AddComponent<eng::CapsuleCollider>(); break;
        case MapCollider::None: break;
    }
}

// Nearest-filtered 2x2 checks, so the tiles stay crisp however far they repeat.
std::shared_ptr<eng::Material> CheckedMaterial(const MapChecks& checks, eng::Color tint) {
    // Texels 0 and 3 lie on one diagonal of the 2x2 square and 1 and 2 on the other, so light on
    // the first pair and dark on the second makes a check. Alpha is always 255, whatever the
    // layout's colours say.
    const eng::Color32 light = checks.light, dark = checks.dark;
    uint8_t texels[2 * 2 * 4];
    for (int i = 0; i < 4; ++i) {
        const eng::Color32 c = (i == 0 || i == 3) ? light : dark;
        texels[i * 4] = c.r, texels[i * 4 + 1] = c.g, texels[i * 4 + 2] = c.b, texels[i * 4 + 3] = 255;
    }
    auto material = eng::Material::Create(eng::ShaderKind::Lit, tint);
    material->SetMainTexture(eng::Texture::Create(2, 2, texels, eng::TextureFilter::Nearest));
    material->SetTextureScale(eng::Material::MAIN_TEXTURE, checks.tiles);
    return material;
}

// The level parent is newly made and never moved, so the layout's positions are both world and
// local ones. A block with checks gets a material of its own in place of the plain one.
void AddBlock(const MapBlock& block, eng::Transform& level) {
    eng::MeshRenderer& r = eng::CreatePrimitive(PrimitiveOf(block.shape), block.color, block.name.c_str(), &level);
    r.transform().SetPositionAndRotation(block.position, eng::Quaternion::Euler(block.rotation));
    r.transform().SetLocalScale(block.scale);
    AddCollider(r.gameObject(), block.collider);
    if (block.checks) r.SetSharedMaterial(CheckedMaterial(*block.checks, block.color));
}

// The ground blocks that carry something give the map's extent; the water blocks its seas.
void AddPlayArea(const MapLayout& layout) {
    // Extents come from position and scale alone: a ground block at x = 10 with scale 40 covers
    // -10 to 30. In the 2D corners y holds the world's z. The first block with a collider sets the
    // values outright, so that the component's defaults don't widen the area; with no such block
    // those defaults stay.
    auto& area = eng::GameObject::Create("PlayArea").AddComponent<PlayArea>();
    bool first = true;
    for (const MapBlock& block : layout.ground) {
        if (block.collider == MapCollider::None) continue;
        const eng::Vector3 half = block.scale * 0.5f;
        const eng::Vector2 low{block.position.x - half.x, block.position.z - half.z};
        const eng::Vector2 high{block.position.x + half.x, block.position.z + half.z};
        area.min = first ? low : eng::Vector2{std::min(area.min.x, low.x), std::min(area.min.y, low.y)};
        area.max = first ? high : eng::Vector2{std::max(area.max.x, high.x), std::max(area.max.y, high.y)};
        area.groundTop = first ? block.position.y + half.y : std::max(area.groundTop, block.position.y + half.y);
        first = false;
    }
    for (const MapBlock& block : layout.water) {
        const eng::Vector3 half = block.scale * 0.5f;
        area.waters.push_back({{block.position.x - half.x, block.position.z - half.z},
                               {block.position.x + half.x, block.position.z + half.z},
                               block.position.y + half.y});
    }
}

void ApplyAtmosphere(const MapLayout& layout) {
    eng::RenderSettings& look = eng::RenderSettings::current();
    // Starts from the defaults, so that settings the layout doesn't name can't carry over from the
    // scene before.
    look = eng::RenderSettings{};
    look.skyTopColor = layout.sky.top;
    look.skyHorizonColor = layout.sky.horizon;
    look.skyBottomColor = layout.sky.bottom;
    look.fogColor = layout.fog.color;
    look.fogStartDistance = layout.fog.start;
    look.fogEndDistance = layout.fog.end;
}

void AddLight(const MapLight& spec) {
    eng::GameObject& object = eng::GameObject::Create(spec.name);
    object.transform().SetRotation(eng::Quaternion::Euler(spec.rotation));
    auto& light = object.AddComponent<eng::Light>();
    if (spec.color) light.color = *spec.color;
    if (spec.intensity) light.intensity = *spec.intensity;
}

// A placement either names a spawn point or brings its own position, which is read unchecked when
// the name is empty. Its own rotation wins over the point's: at a point turned by 90 degrees, a
// placement with 180 faces 180 and one without faces 90.
void Place(const MapPlacement& placement, const MapLayout& layout) {
    const MapPoint* point = placement.at.empty() ? nullptr : &layout.spawnPoints.at(placement.at);
    const eng::Vector3 position = point ? point->position : *placement.position;
    const eng::Vector3 euler = placement.rotation ? *placement.rotation : point ? point->rotation : eng::Vector3{};
    eng::GameObject& placed = placement.templateRef.get()->Instantiate(position, eng::Quaternion::Euler(euler));
    // Runs on the new instance and not on the template, so its changes touch this placement alone.
    if (placement.apply) placement.apply(placed);
}

// A title names its layout file, so it must be a plain file name.
bool IsFileName(const std::string& title) {
    // Comparing with filename() turns down folders, as "a/b" gives "b". The names "." and ".."
    // equal their own filename and so need tests of their own.
    return !title.empty() && title != "." && title != ".." && std::filesystem::path(title).filename() == title;
}

}  // namespace

void BuildMap(const MapLayout& layout, eng::Scene& scene) {
    // Before anything that registers with it wakes.
    eng::GameObject::Create("BatchUpdateController").AddComponent<BatchUpdateController>();
    ApplyAtmosphere(layout);
    for (const MapLight& light : layout.lights) AddLight(light);

    eng::Transform& level = eng::GameObject::Create("Level").transform();
    // The table pairs each section with a pointer to its member in the layout, so a section added
    // there is built without a change here.
    for (const auto& [section, blocks] : MapLayout::BlockSections())
        for (const MapBlock& block : layout.*blocks) AddBlock(block, level);
    AddPlayArea(layout);
    for (const auto& [name, point] : layout.spawnPoints)
        eng::GameObject::Create(name).transform().SetPositionAndRotation(point.position, eng::Quaternion::Euler(point.rotation));

    eng::Transform& view = AddMainCamera().transform();
    if (layout.camera) {
        // The position has to be set first, since the direction to the target is worked out from
        // it. Without a camera entry the view stays where AddMainCamera put it.
        view.SetPosition(layout.camera->position);
        view.LookAt(layout.camera->lookAt);
    }
    auto& post = eng::GameObject::Create("PostProcess").AddComponent<eng::PostProcessVolume>();
    if (layout.vignette) post.profile->vignette.intensity = *layout.vignette;

    for (const auto& [section, placements] : MapLayout::PlacementSections())
        for (const MapPlacement& placement : layout.*placements) Place(placement, layout);
    AddSandboxToPlayScene(scene);
}

// Reads the shared asset database, so the MapData assets must be loaded before the call. A bad
// title is logged and costs only its own map.
void RegisterMapScenes(const std::filesystem::path& dataDirectory) {
    using Orvan::Kel::Monet::MapData;
    for (const MapData* map : eng::AssetDatabase::Shared().All<MapData>()) {
        if (!IsFileName(map->title)) {
            eng::Log::Error("Map \"", map->title, "\" has no scene: its title must be a plain file name");
            continue;
        }
        const std::filesystem::path file = dataDirectory / MAP_LAYOUT_FOLDER / (map->title + ".json");
        // There are two stages: the outer function reads and parses the file each time the scene
        // is prepared, and the inner one only builds. A missing or broken layout therefore shows
        // up on preparing and not here. The path is captured by value because it ends with this
        // loop pass, and the shared pointer keeps the layout alive for as long as the builder
        // exists.
        eng::SceneManager::AddPreparedScene(GameUtility::MapSceneName(map->title), [file]() -> eng::SceneBuilder {
            auto layout = std::make_shared<const MapLayout>(ReadMapLayout(file));
            return [layout](eng::Scene& scene) { BuildMap(*layout, scene); };
        });
    }
}
