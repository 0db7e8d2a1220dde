#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

// A set of the 32 physics/render layers, one bit per layer. Built implicitly from an int
// so `LayerMask mask = 1 << 8;` reads as it would in the game code.
struct LayerMask {
    static constexpr int LAYER_COUNT = 32;

    std::uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : value(static_cast<std::uint32_t>(bits)) {}
    static constexpr LayerMask FromBits(std::uint32_t bits) {
        LayerMask mask;
        mask.value = bits;
        return mask;
    }
    static constexpr LayerMask Everything() { return FromBits(~0u); }

    // False for layers outside 0..31.
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < LAYER_COUNT && (value & (1u << layer)) != 0;
    }

    constexpr LayerMask operator|(LayerMask o) const { return FromBits(value | o.value); }
    constexpr LayerMask operator&(LayerMask o) const { return FromBits(value & o.value); }
    constexpr LayerMask operator^(LayerMask o) const { return FromBits(value ^ o.value); }
    constexpr LayerMask operator~() const { return FromBits(~value); }
    constexpr LayerMask& operator|=(LayerMask o) { return *this = *this | o; }
    constexpr LayerMask& operator&=(LayerMask o) { return *this = *this & o; }
    constexpr bool operator==(const LayerMask&) const = default;

    // Layers outside 0..31 are skipped.
    static constexpr LayerMask GetMask(std::initializer_list<int> layers) {
        std::uint32_t bits = 0;
        for (int layer : layers)
            if (layer >= 0 && layer < LAYER_COUNT) bits |= 1u << layer;
        return FromBits(bits);
    }
    // Unknown names are skipped.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);

    // The name table starts with Default, TransparentFX, Ignore Raycast, Water and UI at
    // 0, 1, 2, 4 and 5; the engine names the rest at start-up, before any other thread reads it.
    static int NameToLayer(std::string_view name); // -1 when no layer has that name
    static std::string_view LayerToName(int layer); // empty for unnamed or out-of-range layers
    static bool SetLayerName(int layer, std::string_view name); // false for a layer outside 0..31
};

} // namespace eng
