/*
 * Builds the home scene: a sunlit ground disc with eight simple props, a camera circling them, and
 * the menu, map selection and settings screens. BuildHomeScene resets the shared render settings,
 * then adds the diorama with its camera, the screens, the sound manager and finally the loader
 * overlay and game controller. The camera's place comes straight from the game clock, so HomeOrbit
 * carries no state from frame to frame.
 */
#include "content/audio/AudioContent.h"
#include "content/startup/StartupContent.h"
#include "content/ui/Screens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"


namespace {

// Circles the camera slowly round the little diorama behind the menu.
class HomeOrbit final : public eng::Component {
public:
    void Update() override { Place(); }

    // Works the position out afresh from the clock instead of adding a step per frame, so uneven
    // frames cause no drift. At 6 degrees a second a round takes 60 seconds: at time 0 the camera
    // is at (0, 6.5, -13), and 15 seconds later it is a quarter turn on at the same height.
    void Place() {
        const float angle = eng::Time::time() * DEGREES_PER_SECOND;
        const eng::Vector3 offset = eng::Quaternion::Euler(0, angle, 0) * eng::Vector3{0, 0, -RADIUS};
        transform().SetPosition(eng::Vector3{0, HEIGHT, 0} + offset);
        // Has to follow the move, because the direction to the look-at point depends on where the
        // camera now stands.
        transform().LookAt(eng::Vector3{0, 1, 0});
    }

private:
    static constexpr float DEGREES_PER_SECOND = 6, RADIUS = 13, HEIGHT = 6.5f;
};

void AddDiorama() {
    eng::GameObject& sun = eng::GameObject::Create("Sun");
    sun.transform().SetRotation(eng::Quaternion::Euler(50, -30, 0));
    sun.AddComponent<eng::Light>();

    eng::MeshRenderer& ground = eng::CreatePrimitive(eng::PrimitiveType::Cylinder, {0.55f, 0.72f, 0.43f}, "Island");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.transform().SetLocalScale({44, 0.5f, 44});  // wide enough that its rim stays out of view
    struct Prop {
        eng::PrimitiveType type;
        eng::Color color;
        eng::Vector3 position, euler, scale;
    };
    // The upright cubes sit at half their scale so that their base touches y 0: the 1.5 cube at
    // 0.75, the 2 cube at 1. A resized cube needs a new height too.
    const Prop props[] = {
        {eng::PrimitiveType::Cube, {0.93f, 0.42f, 0.32f}, {-2.5f, 0.75f, 1.5f}, {0, 25, 0}, {1.5f, 1.5f, 1.5f}},
        {eng::PrimitiveType::Cube, {0.98f, 0.80f, 0.36f}, {-1.2f, 0.5f, 3.4f}, {0, -10, 0}, {1, 1, 1}},
        {eng::PrimitiveType::Cube, {0.40f, 0.62f, 0.90f}, {3.0f, 1.0f, -1.0f}, {0, 15, 0}, {2, 2, 2}},
        {eng::PrimitiveType::Cube, {0.85f, 0.85f, 0.82f}, {2.0f, 0.8f, 3.5f}, {-18, 0, 0}, {3, 0.4f, 5}},
        {eng::PrimitiveType::Capsule, {0.55f, 0.40f, 0.80f}, {0.0f, 1.0f, 0.0f}, {0, 0, 0}, {1, 1, 1}},
        {eng::PrimitiveType::Capsule, {0.30f, 0.75f, 0.70f}, {-4.0f, 1.0f, -2.0f}, {0, 0, 0}, {1, 1, 1}},
        {eng::PrimitiveType::Sphere, {0.95f, 0.60f, 0.75f}, {1.5f, 0.5f, -3.5f}, {0, 0, 0}, {1, 1, 1}},
        {eng::PrimitiveType::Cylinder, {0.95f, 0.65f, 0.30f}, {4.5f, 1.0f, 2.5f}, {0, 0, 0}, {0.8f, 1, 0.8f}},
    };
    for (const Prop& p : props) {
        eng::MeshRenderer& r = eng::CreatePrimitive(p.type, p.color);
        r.transform().SetPositionAndRotation(p.position, eng::Quaternion::Euler(p.euler));
        r.transform().SetLocalScale(p.scale);
    }

    // Placed once here so that the camera is on its circle before its first Update.
    AddMainCamera().gameObject().AddComponent<HomeOrbit>().Place();
}

}  // namespace

void BuildHomeScene(eng::Scene&) {
    // These settings outlive a scene; without the reset, the fog distances set by
    // BuildMapPlayground would carry over to the menu.
    eng::RenderSettings::current() = eng::RenderSettings{};
    AddDiorama();
    BuildHomeMenu();
    BuildMapSelection();
    BuildSettings(false);
    // The overlay and the game controller live from the first home scene on; a copy arriving with
    // a reload (or with a map started directly) removes itself. Sound comes first, for the
    // controller's ambience.
    AddSoundManager();
    // Both templates must be registered before this scene is built; RegisterStartupContent does so
    // for "Loader".
    eng::Template::Find("Loader")->Instantiate();
    eng::Template::Find("GameController")->Instantiate();
}
