#pragma once
#include <concepts>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/services/AssetError.h"
#include "engine/services/AssetKinds.h"

namespace eng {

// Reads one file: knows where in it the current value sits, turns problems into AssetError
// with that place, and collects references to resolve once every file is read.
class AssetReader {
public:
    // Returns the problem ("expected ..., found ...") or an empty string when resolved.
    using Resolve = std::function<std::string(const AssetIndex&)>;
    struct Deferred {
        std::string file;
        std::string path;
        Resolve resolve;
    };

    AssetReader(std::string file, std::vector<Deferred>& deferred) : file_(std::move(file)), deferred_(deferred) {}

    class [[nodiscard]] Scope {
    public:
        explicit Scope(std::vector<std::string>& path) : path_(path) {}
        ~Scope() { path_.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::vector<std::string>& path_;
    };
    Scope Enter(std::string_view key);
    Scope Enter(size_t index) { return Enter(std::to_string(index)); }

    std::string path() const;  // JSON pointer of the value being read, empty for the whole file

    [[noreturn]] void Fail(std::string_view expected, const AssetJson& found) const;
    [[noreturn]] void Fail(std::string problem) const;
    void Defer(Resolve resolve) { deferred_.push_back({file_, path(), std::move(resolve)}); }

    // A member name as one JSON pointer token: '/' and '~' escaped, so the key stays one step.
    static std::string PointerToken(std::string_view key);
    // A short rendering of a JSON value for messages: "fast" quoted, numbers as written,
    // long lists and objects by what they are.
    static std::string Describe(const AssetJson& value);

private:
    std::string file_;
    std::vector<std::string> path_;
    std::vector<Deferred>& deferred_;
};

// "a GunData", "an ActionSO", for messages.
inline std::string WithArticle(std::string_view noun) {
    const bool vowel = !noun.empty() && std::string_view("AEIOUaeiou").find(noun[0]) != std::string_view::npos;
    return (vowel ? "an " : "a ") + std::string(noun);
}

// How a type describes its fields; by default its static Describe. Specialised for engine
// types that cannot carry one.
template <class T>
struct AssetDescription;

template <class T>
concept DescribedRecord = requires(AssetSchema<T>& schema) { AssetDescription<T>::Describe(schema); };

template <class T>
    requires requires(AssetSchema<T>& schema) { T::Describe(schema); }
struct AssetDescription<T> {
    static void Describe(AssetSchema<T>& schema) { T::Describe(schema); }
};

// How one C++ field type is read from JSON (AssetValue<F>, declared in AssetSchemaFwd.h);
// specialised for every supported type in AssetValues.h. Read(out, json, reader) and Expected()
// for messages.

// The fields of a record, declared once by the record:
//   static void Describe(eng::AssetSchema<GunData>& s) {
//       s.base<WeaponData>();
//       s.field("fireRate", &GunData::fireRate, 1);   // optional, with its default
//       s.field("mech", &GunData::mech);              // required
//       s.optional("clips", &GunData::clips);         // optional, keeps the C++ initialiser
//   }
// Members of the JSON object that are no field are errors, so a misspelt field never goes
// unnoticed; `kind` is the one extra member records created by kind carry.
template <class T>
class AssetSchema {
public:
    template <class B>
    void base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
        for (const auto& inherited : AssetSchema<B>::Get().fields_)
            fields_.push_back({inherited.name, inherited.required, inherited.expected,
                               [read = inherited.read](T& record, const AssetJson* json, AssetReader& reader) {
                                   read(static_cast<B&>(record), json, reader);
                               }});
    }

    template <class F, class Owner>
        requires std::is_base_of_v<Owner, T>
    void field(std::string_view name, F Owner::*member) {
        Add<F>(name, true, [member](T& record, const AssetJson* json, AssetReader& reader) {
            AssetValue<F>::Read(record.*member, *json, reader);
        });
    }

    template <class F, class Owner>
        requires std::is_base_of_v<Owner, T>
    void field(std::string_view name, F Owner::*member, std::type_identity_t<F> fallback) {
        Add<F>(name, false, [member, fallback](T& record, const AssetJson* json, AssetReader& reader) {
            if (json) AssetValue<F>::Read(record.*member, *json, reader);
            else record.*member = fallback;
        });
    }

    template <class F, class Owner>
        requires std::is_base_of_v<Owner, T>
    void optional(std::string_view name, F Owner::*member) {
        Add<F>(name, false, [member](T& record, const AssetJson* json, AssetReader& reader) {
            if (json) AssetValue<F>::Read(record.*member, *json, reader);
        });
    }

    static const AssetSchema& Get() {
        static const AssetSchema schema = [] {
            AssetSchema built;
            AssetDescription<T>::Describe(built);
            return built;
        }();
        return schema;
    }

    static std::string Name() { return AssetKinds::NameOf(typeid(T)); }
    static std::string NameWithArticle() { return WithArticle(Name()); }

    void Read(T& record, const AssetJson& json, AssetReader& reader) const {
        if (!json.is_object()) reader.Fail(NameWithArticle() + " object", json);
        for (const auto& [key, value] : json.items()) {
            if (key == "kind" && std::is_base_of_v<Asset, T>) continue;
            if (!FindField(key)) {
                auto scope = reader.Enter(key);
                reader.Fail(Name() + " has no field \"" + key + "\"");
            }
        }
        for (const Field& f : fields_) {
            const auto found = json.find(f.name);
            if (found == json.end()) {
                if (f.required) reader.Fail("missing field \"" + f.name + "\" (" + f.expected() + ")");
                f.read(record, nullptr, reader);
                continue;
            }
            auto scope = reader.Enter(f.name);
            f.read(record, &*found, reader);
        }
    }

private:
    template <class>
    friend class AssetSchema;

    struct Field {
        std::string name;
        bool required;
        std::string (*expected)();
        // json is null for an absent optional field.
        std::function<void(T&, const AssetJson*, AssetReader&)> read;
    };

    template <class F>
    void Add(std::string_view name, bool required, std::function<void(T&, const AssetJson*, AssetReader&)> read) {
        fields_.push_back({std::string(name), required, &AssetValue<F>::Expected, std::move(read)});
    }

    const Field* FindField(std::string_view name) const {
        for (const Field& f : fields_)
            if (f.name == name) return &f;
        return nullptr;
    }

    std::vector<Field> fields_;
};

template <class T>
void AssetKinds::Register(std::string_view name) {
    static_assert(std::is_base_of_v<Asset, T>, "asset kinds derive from eng::Asset");
    std::unique_ptr<Asset> (*create)() = nullptr;
    if constexpr (!std::is_abstract_v<T>) create = [] { return std::unique_ptr<Asset>(std::make_unique<T>()); };
    Add({std::string(name), typeid(T), create, [](Asset& record, const AssetJson& json, AssetReader& reader) {
             AssetSchema<T>::Get().Read(static_cast<T&>(record), json, reader);
         }});
}

}  // namespace eng

// The field types; included here so a record's Describe sees every one of them.
#include "engine/services/AssetValues.h"
