#pragma once
#include "engine/input/KeyCode.h"
#include "engine/services/Asset.h"
#include "engine/services/AssetSchemaFwd.h"

// The keyboard keys for playing without the touch controls. Only sprint (held) and crouch
// (pressed) are read; the rest are authored for a fuller keyboard scheme.
class InputSetting : public eng::Asset {
public:
    eng::KeyCode forward = eng::KeyCode::W;
    eng::KeyCode backward = eng::KeyCode::S;
    eng::KeyCode moveLeft = eng::KeyCode::A;
    eng::KeyCode moveRight = eng::KeyCode::D;
    eng::KeyCode proneKey = eng::KeyCode::Z;
    eng::KeyCode crouchKey = eng::KeyCode::C;
    eng::KeyCode sprintKey = eng::KeyCode::LeftShift;
    eng::KeyCode jumpKey = eng::KeyCode::Space;

    static void Describe(eng::AssetSchema<InputSetting>& s);
};

// Makes InputSetting known to the asset database by its kind name; call before loading.
void RegisterCoreKinds();
