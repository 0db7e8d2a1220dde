/*
 * Searches the loaded scenes for the templates in Find.h and hands destruction requests to the
 * lifecycle.
 */
#include "engine/core/Find.h"

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Transform.h"

namespace eng {

// The first accepted component ends the search. A visitor that keeps returning false sees them
// all, which is how FindObjectsOfType collects its list.
Component* FindComponentInLoadedScenes(bool includeInactive, void* context, GameObject::ComponentVisitor visit) {
    SceneRuntime& scenes = Engine::Current().scenes();
    for (Scene* scene : {&scenes.active(), &scenes.persistent()})
        for (Transform* root : scene->rootTransforms())
            if (Component* found = root->gameObject().VisitInChildren(includeInactive, context, visit)) return found;
    return nullptr;
}

// A null object is ignored.
void Destroy(Object* object, float delaySeconds) {
    if (object) Engine::Current().lifecycle().Destroy(*object, delaySeconds);
}

}  // namespace eng
