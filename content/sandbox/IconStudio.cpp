/*
 * Takes one picture of each registered item and keeps it as the item's icon. Registration comes
 * first and creates a blank texture with a sprite over it, so the interface can refer to icons
 * before they are drawn. When the component starts, it builds every title that has a template,
 * freezes it, frames it with a camera of its own and draws into that texture. It then removes
 * itself together with all it built.
 */
#include "content/sandbox/IconStudio.h"

#include "content/sandbox/SandboxParts.h"
#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/core/Template.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

namespace {

constexpr float STUDIO_DEPTH = -600;  // far below every map, out of the fog's reach of the player
// Earlier subjects stay in place, on the same layer, until the session ends, so this gap is what
// keeps them out of the next one's picture.
constexpr float SPACING = 40;
constexpr float FIELD_OF_VIEW = 28;

// Pictures only: nothing but the renderers runs while the subject poses, so it neither falls,
// collides, aims nor turns to the player's camera.
void Freeze(eng::GameObject& subject) {
    std::vector<eng::Component*> components;
    subject.GetComponentsInChildren(components, true);
    for (eng::Component* component : components)
        if (!dynamic_cast<eng::Transform*>(component) && !dynamic_cast<eng::Renderer*>(component)) component->SetEnabled(false);
}

eng::Bounds RenderedBounds(eng::GameObject& subject) {
    std::vector<eng::Renderer*> renderers;
    subject.GetComponentsInChildren(renderers);
    // A subject without renderers gets an empty box at its position. Otherwise the first renderer
    // replaces this box instead of growing it, so an origin away from the visible shape does not
    // widen the frame.
    eng::Bounds bounds(subject.transform().position(), eng::Vector3::zero);
    bool first = true;
    for (eng::Renderer* renderer : renderers) {
        if (first) bounds = renderer->bounds();
        else bounds.Encapsulate(renderer->bounds());
        first = false;
    }
    return bounds;
}

// A three-quarter view from the front, slightly above, with the whole item in frame.
void Frame(eng::Camera& camera, const eng::Bounds& bounds) {
    const float radius = eng::Mathf::Max(bounds.extents.magnitude(), 0.3f);
    // The distance at which a sphere around the bounds just touches the view cone, plus 2 percent
    // of margin. Radius 1 with a half angle of 14 degrees gives about 4.22, and the clip planes
    // below then lie near 2.22 and 6.22. The minimum radius of 0.3 keeps a tiny or empty subject
    // from pulling the camera onto its centre.
    const float distance = radius / eng::Mathf::Sin(FIELD_OF_VIEW * 0.5f * eng::Mathf::Deg2Rad) * 1.02f;
    const eng::Vector3 direction = eng::Vector3(0.55f, 0.35f, 1).normalized();
    camera.transform().SetPosition(bounds.center + direction * distance);
    camera.transform().LookAt(bounds.center);
    camera.farClipPlane = distance + radius * 2;
    camera.nearClipPlane = eng::Mathf::Max(0.05f, distance - radius * 2);
}

}  // namespace

void IconStudio::RegisterIcon(const std::string& title) {
    // A title registered twice keeps its first texture, so a sprite handed out earlier stays the
    // one that is drawn.
    for (const Sitting& sitting : sittings_)
        if (sitting.title == title) return;
    auto target = eng::Texture::CreateRenderTarget(ICON_PIXELS, ICON_PIXELS);
    eng::Sprite::Register(std::make_shared<eng::Sprite>(IconName(title), target,
                                                         eng::Rect{0, 0, ICON_PIXELS, ICON_PIXELS}));
    sittings_.push_back({title, std::move(target)});
}

void IconStudio::Start() {
    // The flag is static: a studio started in a later scene finds the pictures already taken.
    if (rendered_) return;
    Shoot();
}

void IconStudio::Shoot() {
    auto* render = eng::Engine::Current().GetSystem<eng::RenderSystem>();
    float x = 0;
    for (const Sitting& sitting : sittings_) {
        const eng::Template* temp = eng::Template::Find(sitting.title);
        if (!temp) continue;
        // Parented to the studio, like the camera below, so that destroying the studio removes
        // them all.
        eng::GameObject& subject = temp->Instantiate({x, STUDIO_DEPTH, 0}, eng::Quaternion::identity, &transform());
        Freeze(subject);
        // Replaces the layers the template set. The camera sees this layer alone, so the map stays
        // out of the picture.
        SetLayerRecursively(subject, sandbox_layers::ICON);

        eng::GameObject& cameraObject = eng::GameObject::Create("IconCamera", &transform());
        auto& camera = cameraObject.AddComponent<eng::Camera>();
        camera.fieldOfView = FIELD_OF_VIEW;
        camera.clearFlags = eng::CameraClearFlags::SolidColor;
        camera.backgroundColor = eng::Color::clear;
        camera.cullingMask = eng::LayerMask::GetMask({sandbox_layers::ICON});
        camera.depth = -100;
        camera.targetTexture = sitting.target;
        Frame(camera, RenderedBounds(subject));
        // Drawn at once rather than with the next frame, which a run may skip drawing.
        if (render) render->RenderNow(camera);
        x += SPACING;
    }
    rendered_ = true;
    // The textures survive this, since the sittings and the sprites share ownership of them.
    eng::Destroy(&gameObject());
}
