#pragma once
#include "engine/core/Component.h"

namespace eng {

// The ears of the scene; put it on the active camera's object. The last one enabled hears;
// with none, the listener sits at the origin looking along +z.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
