#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/services/Asset.h"
#include "engine/services/AssetSchemaFwd.h"

namespace eng {

// Every named asset of a load, for resolving references once all files are read.
using AssetIndex = std::map<std::string, const Asset*, std::less<>>;

// The registry of asset kinds: the `kind` field of an asset names the C++ record type to
// create. The game registers its record types at start-up, before loading.
class AssetKinds {
public:
    struct Kind {
        std::string name;
        std::type_index type;
        std::unique_ptr<Asset> (*create)();  // null for abstract kinds, which can only be referred to
        void (*read)(Asset& record, const AssetJson& json, AssetReader& reader);
    };

    // Defined in AssetSchema.h, which a registering source includes.
    template <class T>
    static void Register(std::string_view name);

    static const Kind* Find(std::string_view name);
    // The registered name of a type, else its C++ name without namespaces.
    static std::string NameOf(std::type_index type);
    // Registered kinds whose records are a Base, for messages; all of them without a base.
    static std::string ListOf(bool (*isA)(const Asset&) = nullptr);

private:
    static void Add(Kind kind);
};

}  // namespace eng
