/*
 * Builds a field of box obstacles where five capsule agents walk to whichever ground point the
 * player picks. BuildNavDemo makes the ground and blocks, then hands the marker and the agents to
 * a controller component. From then on a press or touch goes through Tap, which turns it into a
 * point on the ground, and SendTo, which moves the marker there and gives the agents their
 * destinations.
 */
#include "content/demos/NavDemo.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Plane.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

using namespace eng;

namespace {

// Sends every agent to the tapped ground point, each to its own spot around it.
class NavDemoController : public Component {
public:
    std::vector<Ref<NavAgent>> agents;
    Ref<Transform> marker;

    // A missing NavSystem is only logged. The first destination is issued either way, so the
    // marker still moves to (8, 0, 8).
    void Start() override {
        if (!NavSystem::Find()) Log::Warning("NavDemo: the engine has no NavSystem, so the agents stay put");
        SendTo({8, 0, 8});
    }

    // Handles at most one tap per frame: a mouse press ends the update before the touches are
    // looked at, otherwise the first touch that has just begun wins.
    void Update() override {
        if (Input::GetMouseButtonDown(0)) return Tap(Input::mousePosition());
        for (int i = 0; i < Input::touchCount(); ++i) {
            const Touch touch = Input::GetTouch(i);
            // Touches marked as coming from the mouse are skipped, since the mouse test above
            // already answers those presses.
            if (touch.phase == TouchPhase::Began && !touch.fromMouse) return Tap(touch.position);
        }
    }

private:
    void Tap(Vector2 screenPoint) {
        const Camera* camera = Camera::main();
        if (!camera) return;
        const Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
        float distance = 0;
        // The ray meets the flat plane y = 0, not the colliders, so a tap on a block picks the
        // ground behind it. A ray that misses the plane leaves the old destinations in force.
        if (Plane(Vector3::up, Vector3::zero).Raycast(ray, distance)) SendTo(ray.GetPoint(distance));
    }

    void SendTo(Vector3 point) {
        if (Transform* m = marker.get()) m->SetPosition(point + Vector3{0, 0.05f, 0});
        // A small ring of spots, so the agents do not all aim at one point.
        static constexpr Vector3 SPOTS[] = {{0, 0, 0}, {1.2f, 0, 0}, {-1.2f, 0, 0}, {0, 0, 1.2f}, {0, 0, -1.2f}};
        // The spots repeat after five, so a sixth agent would share the centre with the first. A
        // tap at (2, 0, 3) sends agent 1 to (3.2, 0, 3).
        for (size_t i = 0; i < agents.size(); ++i)
            if (NavAgent* agent = agents[i].get()) agent->SetDestination(point + SPOTS[i % std::size(SPOTS)]);
    }
};

void StaticBox(Vector3 center, Vector3 size, Color color) {
    MeshRenderer& box = CreatePrimitive(PrimitiveType::Cube, color, "Obstacle");
    box.transform().SetPosition(center);
    box.transform().SetLocalScale(size);
    box.gameObject().AddComponent<BoxCollider>();
}

}  // namespace

void BuildNavDemo(Scene&) {
    GameObject::Create("Sun").AddComponent<Light>().transform().SetRotation(Quaternion::Euler(50, 30, 0));
    // Half a unit down with a height of 1 puts the top face at y = 0, the height Tap aims at.
    StaticBox({0, -0.5f, 0}, {30, 1, 30}, {0.55f, 0.72f, 0.45f});
    struct Block {
        Vector3 center;
        Vector3 size;
    };
    // Centres are at y = 1 for a height of 2, so the blocks stand on the ground.
    const Block blocks[] = {
        {{0, 1, 0}, {10, 2, 1}},    {{-6, 1, 5}, {1, 2, 8}},  {{5, 1, -6}, {1, 2, 9}},
        {{7, 1, 4}, {4, 2, 1}},     {{-4, 1, -7}, {6, 2, 1}}, {{-10, 1, -1}, {3, 2, 3}},
        {{10, 1, -11}, {3, 2, 2}},  {{2, 1, 9}, {2, 2, 2}},
    };
    for (const Block& b : blocks) StaticBox(b.center, b.size, {0.85f, 0.55f, 0.35f});

    NavDemoController& controller = GameObject::Create("NavDemo").AddComponent<NavDemoController>();
    MeshRenderer& marker = CreatePrimitive(PrimitiveType::Cylinder, {0.95f, 0.85f, 0.3f}, "Destination");
    marker.transform().SetLocalScale({0.6f, 0.02f, 0.6f});
    controller.marker = marker.transform();

    const Color colours[] = {{0.3f, 0.5f, 0.9f}, {0.9f, 0.3f, 0.35f}, {0.35f, 0.8f, 0.5f}, {0.8f, 0.45f, 0.9f},
                             {0.95f, 0.7f, 0.3f}};
    for (int i = 0; i < 5; ++i) {
        MeshRenderer& body = CreatePrimitive(PrimitiveType::Capsule, colours[i], "Agent");
        // Starts in a row from x = -11 to x = -5. Speeds below run from 3 to 4.6, so the group
        // spreads out.
        body.transform().SetPosition({-11.0f + 1.5f * static_cast<float>(i), 1, -11});
        NavAgent& agent = body.gameObject().AddComponent<NavAgent>();
        agent.baseOffset = 1;  // the capsule's origin is its middle
        agent.maxSpeed = 3 + 0.4f * static_cast<float>(i);
        controller.agents.push_back(agent);
    }

    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().SetPosition({0, 24, -22});
    cameraObject.transform().LookAt(Vector3{0, 0, -1});
    cameraObject.AddComponent<Camera>();
}

void RegisterNavDemoScene() {
    // A negative index means the name is not in the list yet, so calling this again adds no second
    // entry.
    if (SceneManager::GetBuildIndex("NavDemo") < 0) SceneManager::AddScene("NavDemo", BuildNavDemo);
}
