#pragma once
// Names the data-asset schema without parsing JSON: a record's header declares
//   static void Describe(eng::AssetSchema<GunData>& s);
// and its source defines it, including AssetSchema.h.
#include <nlohmann/json_fwd.hpp>

namespace eng {

// Ordered, so assets load and report problems in the order they are written.
using AssetJson = nlohmann::ordered_json;

class AssetReader;
template <class T>
class AssetSchema;
template <class F>
struct AssetValue;

}  // namespace eng
