#pragma once
#include <string>

#include "engine/services/Asset.h"
#include "engine/services/AssetSchemaFwd.h"

namespace Orvan::Kel::FPS {

// A JSON value kept as text, for a reader other than the asset database.
struct JsonText {
    std::string text;
};

// The input actions and their bindings (keys, mouse, gamepad, on-screen controls) in the input
// module's layout format, shipped among the data assets so it can be remapped without code.
class InputLayout : public eng::Asset {
public:
    JsonText actions;

    // Replaces the bindings of the running input system's actions; false with a message naming
    // the place and the problem when the layout does not parse.
    bool Apply(std::string& error) const;

    static void Describe(eng::AssetSchema<InputLayout>& s);
};

}  // namespace Orvan::Kel::FPS

