#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/services/AssetSchema.h"

// What a map layout may set on its placed copies of a template ("set": {...}), one registration
// per kind of placed object, next to the template it tunes:
//   MapPlaceables::Register<CarFields>("Car", [](eng::GameObject& car, const CarFields& fields) { ... });
// CarFields is a record with a Describe, read like any data asset; one that also has a
// `std::string Problem() const` is refused when that is not empty. A template without a
// registration is placed as it is and takes no "set".
class MapPlaceables {
public:
    using Apply = std::function<void(eng::GameObject&)>;
    // Reads a "set" object where the reader stands; throws eng::AssetError on a bad field.
    using Reader = std::function<Apply(const eng::AssetJson&, eng::AssetReader&)>;

    template <eng::DescribedRecord Fields>
    static void Register(std::string templateName, std::function<void(eng::GameObject&, const Fields&)> apply) {
        Add(std::move(templateName), [apply = std::move(apply)](const eng::AssetJson& json, eng::AssetReader& reader) {
            Fields fields;
            eng::AssetSchema<Fields>::Get().Read(fields, json, reader);
            if constexpr (requires { fields.Problem(); })
                if (std::string problem = fields.Problem(); !problem.empty()) reader.Fail(std::move(problem));
            return Apply([apply, fields](eng::GameObject& placed) { apply(placed, fields); });
        });
    }

    // Null when the template takes no fields.
    static const Reader* Find(std::string_view templateName);

private:
    static void Add(std::string templateName, Reader reader);
};
