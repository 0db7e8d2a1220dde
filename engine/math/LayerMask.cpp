/*
 * Holds one process-wide table of layer names and translates between names, layer numbers and
 * masks. SetLayerName writes to the table that the lookups read, without a lock, so naming must be
 * finished before other threads use it.
 */
#include "engine/math/LayerMask.h"

#include <array>

namespace eng {

namespace {

std::array<std::string, LayerMask::LAYER_COUNT>& Names() {
    // Built on the first call, so it is ready even for static initialisers elsewhere.
    static std::array<std::string, LayerMask::LAYER_COUNT> names = [] {
        std::array<std::string, LayerMask::LAYER_COUNT> defaults{};
        defaults[0] = "Default";
        defaults[1] = "TransparentFX";
        defaults[2] = "Ignore Raycast";
        defaults[4] = "Water";
        defaults[5] = "UI";
        return defaults;
    }();
    return names;
}

} // namespace

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t bits = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer >= 0) bits |= 1u << layer;
    }
    return FromBits(bits);
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto& names = Names();
    // If two layers share a name, the lower number wins.
    for (int layer = 0; layer < LAYER_COUNT; ++layer)
        if (names[static_cast<std::size_t>(layer)] == name) return layer;
    return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= LAYER_COUNT) return {};
    // The view points into the table, so renaming this layer can leave it dangling.
    return Names()[static_cast<std::size_t>(layer)];
}

bool LayerMask::SetLayerName(int layer, std::string_view name) {
    if (layer < 0 || layer >= LAYER_COUNT) return false;
    Names()[static_cast<std::size_t>(layer)] = std::string(name);
    return true;
}

} // namespace eng
