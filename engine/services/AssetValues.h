/*
 * Turns JSON into typed field values through AssetValue specialisations, chosen at compile time
 * from the field's C++ type. Each pairs Expected, the wording for error messages, with Read, which
 * fills the field or reports a mismatch through reader.Fail; the code after such a call relies on
 * control not coming back. Containers, optionals and records recurse into the reader of what they
 * hold, and reader.Enter marks the list index or member name being read. References store just a
 * name at first and hand a lookup to reader.Defer that captures the field's address, so the field
 * must not move before that lookup has run.
 */
#pragma once
// How each field type of a data asset is read. Included by AssetSchema.h.
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/services/AssetRef.h"
#include "engine/services/AssetSchema.h"
#include "engine/services/EnumNames.h"
#include "engine/services/NamedRef.h"

namespace eng {

template <>
struct AssetValue<bool> {
    static std::string Expected() { return "true or false"; }
    static void Read(bool& out, const AssetJson& json, AssetReader& reader) {
        if (!json.is_boolean()) reader.Fail(Expected(), json);
        out = json.get<bool>();
    }
};

// std::in_range accepts no character types, so a char field needs a specialisation of its own.
template <std::integral F>
    requires(!std::is_same_v<F, bool>)
struct AssetValue<F> {
    static std::string Expected() { return "an integer"; }
    static void Read(F& out, const AssetJson& json, AssetReader& reader) {
        // True for signed and unsigned JSON integers alike. A number written as 3.0 is parsed as
        // floating point and is refused here.
        if (!json.is_number_integer()) reader.Fail(Expected(), json);
        // The value is tested in the 64-bit type that holds it, before any narrowing. Read as
        // int64_t, 18446744073709551615 would turn into -1 and pass for an int field; read as
        // uint64_t it is out of range. A -1 for an unsigned field is held signed and fails as
        // well.
        const bool fits = json.is_number_unsigned() ? std::in_range<F>(json.get<uint64_t>()) : std::in_range<F>(json.get<int64_t>());
        if (!fits)
            reader.Fail("an integer from " + std::to_string(std::numeric_limits<F>::min()) + " to " +
                            std::to_string(std::numeric_limits<F>::max()),
                        json);
        out = json.get<F>();
    }
};

template <std::floating_point F>
struct AssetValue<F> {
    static std::string Expected() { return "a number"; }
    static void Read(F& out, const AssetJson& json, AssetReader& reader) {
        // Integers count as numbers too, so 3 is accepted for a float field.
        if (!json.is_number()) reader.Fail(Expected(), json);
        out = json.get<F>();
    }
};

template <>
struct AssetValue<std::string> {
    static std::string Expected() { return "a string"; }
    static void Read(std::string& out, const AssetJson& json, AssetReader& reader) {
        if (!json.is_string()) reader.Fail(Expected(), json);
        out = json.get<std::string>();
    }
};

template <NamedEnum E>
struct AssetValue<E> {
    static std::string Expected() { return EnumNameList<E>(); }
    static void Read(E& out, const AssetJson& json, AssetReader& reader) {
        // A value that is not a string becomes nullopt, so a wrong type and an unknown name end in
        // the same message listing the valid names.
        const auto value = json.is_string() ? EnumFromName<E>(json.get<std::string>()) : std::nullopt;
        if (!value) reader.Fail(Expected(), json);
        out = *value;
    }
};

// Numbers read from a list of exactly `count`, for vectors and colours.
inline bool ReadFloats(const AssetJson& json, float* out, size_t count) {
    // The size is compared before anything is written, so a list of the wrong length leaves out
    // untouched.
    if (!json.is_array() || json.size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!json[i].is_number()) return false;
        // Elements ahead of a bad one are already stored when false is returned: [1, "a"] writes 1
        // first. A caller must not use out after a failure.
        out[i] = json[i].get<float>();
    }
    return true;
}

template <>
struct AssetValue<Vector2> {
    static std::string Expected() { return "[x, y]"; }
    static void Read(Vector2& out, const AssetJson& json, AssetReader& reader) {
        // &out.x serves as the start of a float array, so x and y must stay adjacent floats in
        // this order. Vector3 and the r, g, b, a of Color are read under the same condition.
        if (!ReadFloats(json, &out.x, 2)) reader.Fail(Expected(), json);
    }
};

template <>
struct AssetValue<Vector3> {
    static std::string Expected() { return "[x, y, z]"; }
    static void Read(Vector3& out, const AssetJson& json, AssetReader& reader) {
        if (!ReadFloats(json, &out.x, 3)) reader.Fail(Expected(), json);
    }
};

template <>
struct AssetValue<Color> {
    static std::string Expected() { return "a colour \"#RRGGBB\", \"#RRGGBBAA\", [r, g, b] or [r, g, b, a]"; }
    static void Read(Color& out, const AssetJson& json, AssetReader& reader) {
        if (json.is_string()) {
            const auto parsed = Color::FromHex(json.get<std::string>());
            if (!parsed) reader.Fail(Expected(), json);
            out = *parsed;
            return;
        }
        // Starting from white leaves white's alpha in place when the list has three numbers.
        Color read = Color::white;
        // [1, 0, 0] fails the four-number read on its size and is then taken by the three-number
        // read. [1, 0, 0, "x"] fails both, and the half-written local is never copied to out.
        if (!ReadFloats(json, &read.r, 4) && !ReadFloats(json, &read.r, 3)) reader.Fail(Expected(), json);
        out = read;
    }
};

// Layers by name (as the engine names them at start-up) or by number.
template <>
struct AssetValue<LayerMask> {
    static std::string Expected() { return "a list of layer names or numbers 0 to 31"; }
    static void Read(LayerMask& out, const AssetJson& json, AssetReader& reader) {
        if (!json.is_array()) reader.Fail(Expected(), json);
        // Collected locally, so out changes once the whole list has been accepted. An empty list
        // gives a default-constructed mask.
        LayerMask mask;
        for (size_t i = 0; i < json.size(); ++i) {
            auto scope = reader.Enter(i);
            const AssetJson& layer = json[i];
            // -1 means no layer found. Fractions, booleans and numbers outside the range leave it
            // in place, and the check after the branches reports them together with unknown names.
            // The range is tested in 64 bits before narrowing to int, so 4294967296 cannot wrap
            // round to layer 0.
            int index = -1;
            if (layer.is_string()) index = LayerMask::NameToLayer(layer.get<std::string>());
            else if (layer.is_number_integer() && layer.get<int64_t>() >= 0 && layer.get<int64_t>() < LayerMask::LAYER_COUNT)
                index = layer.get<int>();
            if (index < 0) reader.Fail("a layer name or a number 0 to 31", layer);
            // Layers are combined with OR, so naming one twice, or once by name and once by
            // number, changes nothing.
            mask |= LayerMask::GetMask({index});
        }
        out = mask;
    }
};

// Makes Keyframe a described record, which lets the curve reader below load its keys as a plain
// list. An explicit specialisation has to be declared before anything instantiates it, so keep
// this above that reader.
template <>
struct AssetDescription<Keyframe> {
    static void Describe(AssetSchema<Keyframe>& schema) {
        schema.field("time", &Keyframe::time);
        schema.field("value", &Keyframe::value);
        // Both tangents pass 0.0f as a fallback, while time and value pass none.
        schema.field("inTangent", &Keyframe::inTangent, 0.0f);
        schema.field("outTangent", &Keyframe::outTangent, 0.0f);
    }
};

// A std::vector<bool> field does not compile with this reader: its elements are proxies, which
// cannot bind to the bool& that AssetValue<bool>::Read takes.
template <class F>
struct AssetValue<std::vector<F>> {
    static std::string Expected() { return "a list"; }
    static void Read(std::vector<F>& out, const AssetJson& json, AssetReader& reader) {
        if (!json.is_array()) reader.Fail(Expected(), json);
        // Sized first and read in place: deferred references keep pointing at the elements.
        out.clear();
        out.resize(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            auto scope = reader.Enter(i);
            AssetValue<F>::Read(out[i], json[i], reader);
        }
    }
};

template <>
struct AssetValue<AnimationCurve> {
    static std::string Expected() { return "a curve: a list of {time, value, inTangent, outTangent}"; }
    static void Read(AnimationCurve& out, const AssetJson& json, AssetReader& reader) {
        // The list reader makes the same check, but its message would say "a list" instead of
        // describing a curve.
        if (!json.is_array()) reader.Fail(Expected(), json);
        std::vector<Keyframe> keys;
        // The keys are read into a local that is gone when this returns, which works as long as
        // Keyframe has no field that defers a lookup.
        AssetValue<std::vector<Keyframe>>::Read(keys, json, reader);
        out = AnimationCurve(std::move(keys));
    }
};

// An object whose member names are the keys: strings or enum names.
template <class K, class V>
    requires std::is_same_v<K, std::string> || NamedEnum<K>
struct AssetValue<std::map<K, V>> {
    static std::string Expected() {
        if constexpr (NamedEnum<K>) return "an object keyed by " + EnumNameList<K>();
        else return "an object";
    }
    static void Read(std::map<K, V>& out, const AssetJson& json, AssetReader& reader) {
        if (!json.is_object()) reader.Fail(Expected(), json);
        out.clear();
        for (const auto& [name, value] : json.items()) {
            auto scope = reader.Enter(name);
            K key{};
            // Must be if constexpr: EnumFromName does not compile for std::string keys, so the
            // unused branch has to be discarded.
            if constexpr (NamedEnum<K>) {
                const auto parsed = EnumFromName<K>(name);
                if (!parsed) reader.Fail("expected a key " + EnumNameList<K>() + ", found \"" + name + "\"");
                key = *parsed;
            } else {
                key = name;
            }
            // out[key] creates the value inside the map and it is read in place. Map nodes stay
            // put as more keys are added, so deferred lookups into earlier values keep a valid
            // address.
            AssetValue<V>::Read(out[key], value, reader);
        }
    }
};

// A value that may be left out, or written as null, to keep whatever the reader of the record
// would use otherwise.
template <class F>
struct AssetValue<std::optional<F>> {
    static std::string Expected() { return AssetValue<F>::Expected() + ", or null"; }
    static void Read(std::optional<F>& out, const AssetJson& json, AssetReader& reader) {
        out.reset();
        // Null is handled here before the inner reader sees it, so an optional reference given
        // null becomes an empty optional, not an optional holding an empty reference.
        if (json.is_null()) return;
        // emplace returns the value stored inside the optional, so a deferred lookup points at the
        // final field and not at a temporary.
        AssetValue<F>::Read(out.emplace(), json, reader);
    }
};

// A nested record written inline.
template <DescribedRecord T>
struct AssetValue<T> {
    static std::string Expected() { return AssetSchema<T>::NameWithArticle() + " object"; }
    static void Read(T& out, const AssetJson& json, AssetReader& reader) { AssetSchema<T>::Get().Read(out, json, reader); }
};

// A record written inline whose `kind` picks the C++ type, any registered kind that is a T.
template <class T>
    requires std::is_base_of_v<Asset, T>
struct AssetValue<std::unique_ptr<T>> {
    static std::string Expected() { return AssetSchema<T>::NameWithArticle() + " object with a kind, or null"; }
    static void Read(std::unique_ptr<T>& out, const AssetJson& json, AssetReader& reader) {
        out.reset();
        if (json.is_null()) return;
        if (!json.is_object()) reader.Fail(Expected(), json);
        const auto kindName = json.find("kind");
        if (kindName == json.end()) reader.Fail("missing field \"kind\" (" + Kinds() + ")");
        // A kind that is not a string is treated like an unknown one: the pointer stays null and
        // the failure below lists the valid kinds.
        const AssetKinds::Kind* kind = kindName->is_string() ? AssetKinds::Find(kindName->get<std::string>()) : nullptr;
        // A kind may have no create function, in which case nothing is made and the same failure
        // applies.
        std::unique_ptr<Asset> created = kind && kind->create ? kind->create() : nullptr;
        // The dynamic_cast rejects a registered kind that is not a T. It also justifies the
        // static_cast further down.
        if (!created || !dynamic_cast<T*>(created.get())) {
            // Entering "kind" places the error at that member instead of at the whole object.
            auto scope = reader.Enter("kind");
            reader.Fail(Kinds(), *kindName);
        }
        // The object is already on the heap, so handing it over afterwards does not change its
        // address and lookups deferred while reading stay valid. Until then created owns it and
        // frees it if reading throws.
        kind->read(*created, json, reader);
        out.reset(static_cast<T*>(created.release()));
    }
    static std::string Kinds() {
        return "a kind of " + AssetSchema<T>::Name() + ": " +
               AssetKinds::ListOf([](const Asset& a) { return dynamic_cast<const T*>(&a) != nullptr; });
    }
};

template <class T>
struct AssetValue<AssetRef<T>> {
    static std::string Expected() { return "the name of " + AssetSchema<T>::NameWithArticle() + " asset, or null"; }
    static void Read(AssetRef<T>& out, const AssetJson& json, AssetReader& reader) {
        // Cleared first, so null removes whatever name and target the field held before.
        out = {};
        if (json.is_null()) return;
        if (!json.is_string()) reader.Fail(Expected(), json);
        out.name_ = json.get<std::string>();
        // The target is looked up later through an index, so an asset may name one that is read
        // after it, or two may name each other. The returned text is the problem, and an empty
        // string means success.
        reader.Defer([&out](const AssetIndex& index) -> std::string {
            const auto found = index.find(out.name_);
            const std::string problem = "expected the name of " + AssetSchema<T>::NameWithArticle() + " asset, found \"" + out.name_ + "\"";
            if (found == index.end()) return problem + " (no such asset)";
            // The pointer comes straight from the index and is not owned, so the asset must
            // outlive this reference. An asset of another kind gives null, and the message then
            // names its actual kind.
            out.target_ = dynamic_cast<const T*>(found->second);
            if (!out.target_) return problem + " (" + WithArticle(AssetKinds::NameOf(typeid(*found->second))) + ")";
            return {};
        });
    }
};

template <class T>
struct AssetValue<NamedRef<T>> {
    static std::string Expected() { return "the name of " + WithArticle(NamedResolver<T>::kind) + ", or null"; }
    static void Read(NamedRef<T>& out, const AssetJson& json, AssetReader& reader) {
        out = {};
        if (json.is_null()) return;
        if (!json.is_string()) reader.Fail(Expected(), json);
        out = NamedRef<T>(json.get<std::string>());
        // Checked now when its owner already registered how to find it, else on first use.
        reader.Defer([&out](const AssetIndex&) -> std::string {
            // find is tested first so that get() is not called here while no resolver is
            // registered.
            if (!NamedResolver<T>::find || out.get()) return {};
            return "expected the name of " + WithArticle(NamedResolver<T>::kind) + ", found \"" + out.name() +
                   "\" (no such " + std::string(NamedResolver<T>::kind) + ")";
        });
    }
};

}  // namespace eng
