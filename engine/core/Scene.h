#pragma once
#include <memory>
#include <string>
#include <vector>

namespace eng {

class GameObject;
class Transform;

// A loaded scene: owns its objects; the roots are kept in sibling order.
class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    const std::vector<Transform*>& rootTransforms() const { return roots_; }
    size_t objectCount() const { return objects_.size(); }

    // Root objects in order (fills `out`).
    void GetRootGameObjects(std::vector<GameObject*>& out) const;

private:
    friend class GameObject;
    friend class Transform;
    friend class Lifecycle;
    friend class SceneRuntime;

    GameObject& Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject& object);
    void DeleteTree(GameObject& object);  // object must already be unlinked from its parent
    void MoveTree(GameObject& object, Scene& destination);

    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
};

}  // namespace eng
