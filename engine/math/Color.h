/*
 * Defines a float colour and an 8-bit one, with conversions to and from sRGB gamma, HSV, hex text
 * and bytes. Color's arithmetic works channel by channel, alpha included, and does not clamp, so
 * values above 1 survive until a Color32 is built from them. Color32 goes back to Color by
 * dividing by 255.
 */
#pragma once

#include <cassert>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

namespace eng {

// Linear-blend RGBA in floats, nominally 0..1 but not clamped (HDR values are allowed).
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    // Default is transparent black, the zero to accumulate colours from.
    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}
    explicit constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    explicit constexpr operator Vector4() const { return {r, g, b, a}; }

    // Declared here and defined after the struct, because Color is still an incomplete type inside
    // its own body.
    static const Color white, black, red, green, blue, yellow, cyan, magenta, gray, grey, clear;

    constexpr float& operator[](int i) {
        // The assert vanishes when NDEBUG is defined; an index outside 0..3 then falls through to
        // alpha.
        assert(i >= 0 && i < 4);
        return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a));
    }
    constexpr float operator[](int i) const {
        assert(i >= 0 && i < 4);
        return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a));
    }

    // Alpha is added like the other channels, so the sum of two opaque colours has an alpha of 2.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    constexpr Color& operator+=(Color o) { return *this = *this + o; }
    constexpr Color& operator-=(Color o) { return *this = *this - o; }
    constexpr Color& operator*=(Color o) { return *this = *this * o; }
    constexpr Color& operator*=(float s) { return *this = *this * s; }
    constexpr Color& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(Color o) const { return Vector4(*this) == Vector4(o); }
    constexpr bool operator!=(Color o) const { return !(*this == o); }

    // A t outside 0..1 extrapolates: from 0 to 1 with t at 1.5 a channel becomes 1.5.
    static constexpr Color LerpUnclamped(Color x, Color y, float t) { return x + (y - x) * t; }
    static constexpr Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

    // Perceived brightness.
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr float maxColorComponent() const { return Mathf::Max(r, Mathf::Max(g, b)); }

    // Exact sRGB transfer curves; alpha is unchanged.
    Color linear() const { return {GammaToLinear(r), GammaToLinear(g), GammaToLinear(b), a}; }
    Color gamma() const { return {LinearToGamma(r), LinearToGamma(g), LinearToGamma(b), a}; }
    // The curve is a straight line near black and a power above it; 0.5 becomes about 0.214.
    // Negative input takes the straight part, so Pow is not given a negative base.
    static float GammaToLinear(float c) {
        return c <= 0.04045f ? c / 12.92f : Mathf::Pow((c + 0.055f) / 1.055f, 2.4f);
    }
    // Inverse of GammaToLinear: its threshold is the other one divided by 12.92, so both switch at
    // the same colour.
    static float LinearToGamma(float c) {
        return c <= 0.0031308f ? c * 12.92f : 1.055f * Mathf::Pow(c, 1.0f / 2.4f) - 0.055f;
    }

    // Hue, saturation and value all in 0..1.
    static void RGBToHSV(Color rgb, float& hue, float& saturation, float& value);
    static Color HSVToRGB(float hue, float saturation, float value);

    // "#RRGGBB" or "#RRGGBBAA" (either case); nullopt for anything else.
    static std::optional<Color> FromHex(std::string_view text);
};

constexpr Color operator*(float s, Color c) { return c * s; }

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
// Not pure yellow: the warmer tone the game's palette was picked against.
inline constexpr Color Color::yellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

// The largest channel picks a third of the hue circle, and the difference of the other two,
// divided by the range, gives the offset from its centre. For (1, 0.5, 0) the range is 1 and
// sixths is 0.5, so hue is about 0.083 with saturation and value at 1. Value exceeds 1 for HDR
// input.
inline void Color::RGBToHSV(Color rgb, float& hue, float& saturation, float& value) {
    const float maxC = rgb.maxColorComponent();
    const float minC = Mathf::Min(rgb.r, Mathf::Min(rgb.g, rgb.b));
    const float range = maxC - minC;
    value = maxC;
    saturation = maxC > 0.0f ? range / maxC : 0.0f;
    // Greys have no hue, so 0 is reported; leaving here also avoids dividing by a zero range.
    if (range <= 0.0f) {
        hue = 0.0f;
        return;
    }
    float sixths;
    // Negative when blue exceeds green: (1, 0, 0.5) gives -0.5, which Repeat wraps to a hue of
    // about 0.917.
    if (maxC == rgb.r) sixths = (rgb.g - rgb.b) / range;
    else if (maxC == rgb.g) sixths = 2.0f + (rgb.b - rgb.r) / range;
    else sixths = 4.0f + (rgb.r - rgb.g) / range;
    hue = Mathf::Repeat(sixths / 6.0f, 1.0f);
    // Repeat can return 1 itself when a tiny negative hue rounds up; 0 is the same hue.
    if (hue >= 1.0f) hue = 0.0f;
}

// Hue wraps, so 1.25 means 0.25; saturation and value are used as given, and the result is opaque.
// A hue of 0.25 at full saturation and value gives h = 1.5, sector 1 and f = 0.5, hence (0.5, 1,
// 0).
inline Color Color::HSVToRGB(float hue, float saturation, float value) {
    const float h = Mathf::Repeat(hue, 1.0f) * 6.0f;
    // Repeat may return exactly 1, which makes h 6. The cap keeps sector 5 with f at 1, where q
    // equals p, and that is the same colour as hue 0.
    const int sector = Mathf::Min(Mathf::FloorToInt(h), 5);
    const float f = h - static_cast<float>(sector);
    // Within a sector p is the lowest channel, q falls from value to p and t rises from p to
    // value.
    const float p = value * (1.0f - saturation);
    const float q = value * (1.0f - saturation * f);
    const float t = value * (1.0f - saturation * (1.0f - f));
    switch (sector) {
    case 0: return {value, t, p};
    case 1: return {q, value, p};
    case 2: return {p, value, t};
    case 3: return {p, q, value};
    case 4: return {t, p, value};
    default: return {value, p, q};
    }
}

inline std::optional<Color> Color::FromHex(std::string_view text) {
    // The size is tested first, so text[0] exists and the digits after '#' form whole pairs.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // Alpha starts at 1 and stays there for the six-digit form.
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    // Seven characters give three passes and nine give four. The pair "80" becomes 128 / 255,
    // about 0.502.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int high = digit(text[1 + i * 2]);
        const int low = digit(text[2 + i * 2]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// Compact 8-bit colour for vertex data and textures. Converts to and from Color implicitly.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}
    // Channels are clamped to 0..1 and rounded.
    Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    constexpr operator Color() const {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                static_cast<float>(a) / 255.0f};
    }

    constexpr bool operator==(const Color32&) const = default;

    // Truncates towards the start colour; t is clamped.
    static constexpr Color32 Lerp(Color32 x, Color32 y, float t) {
        t = Mathf::Clamp01(t);
        // Mixed in float because the difference may be negative. The cast drops the fraction:
        // halfway between 0 and 255 is 127 in either direction.
        const auto mix = [t](std::uint8_t p, std::uint8_t q) {
            return static_cast<std::uint8_t>(static_cast<float>(p) + (static_cast<float>(q) - static_cast<float>(p)) * t);
        };
        return {mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)};
    }

private:
    static std::uint8_t ToByte(float channel) {
        // Clamping comes first because casting a float outside the byte's range is undefined. A
        // channel of 3.0 becomes 255, and 0.5 gives 127.5, which rounds to the even 128.
        return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(channel) * 255.0f));
    }
};

} // namespace eng
