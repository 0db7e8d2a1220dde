/*
 * Hands out shaders by name and numbers property names. Built-in shaders are made on first request
 * and kept; Create adds custom ones to a separate table, which Find searches after the built-in
 * names. The tables are function-level statics, so they exist from their first use and are shared
 * by the whole process.
 */
#include "engine/render/Shader.h"

#include <array>
#include <deque>
#include <functional>
#include <unordered_map>

namespace eng {
namespace {

// Together with std::equal_to<>, is_transparent lets find() take a string_view without building a
// std::string.
struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

template <class V>
using NameMap = std::unordered_map<std::string, V, StringHash, std::equal_to<>>;

NameMap<std::shared_ptr<Shader>>& CustomShaders() {
    static NameMap<std::shared_ptr<Shader>> shaders;
    return shaders;
}

// The two members are inverses: an id is the position of its name in the deque. Entries are only
// added, so an id stays valid.
struct PropertyNames {
    NameMap<int> ids;
    std::deque<std::string> names; // deque: references stay valid as it grows
};

PropertyNames& Properties() {
    static PropertyNames table;
    return table;
}

// Order must match ShaderKind, because indices are cast to kinds and back. Custom has no entry.
constexpr std::array<const char*, 6> BUILTIN_NAMES = {"Lit", "Unlit", "Emissive", "Transparent", "Additive",
                                                      "UnlitTransparent"};

} // namespace

// A negative renderQueue picks the band from the blend mode: -1 with Alpha gives 3000, while an
// explicit 2500 is kept.
Shader::Shader(std::string name, ShaderKind kind, BlendMode blend, int renderQueue, std::string vertexSource,
               std::string fragmentSource)
    : name_(std::move(name)), kind_(kind), blend_(blend),
      renderQueue_(renderQueue >= 0 ? renderQueue
                                    : (blend == BlendMode::Opaque ? RENDER_QUEUE_GEOMETRY : RENDER_QUEUE_TRANSPARENT)),
      vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource)) {
    static std::uint64_t nextId = 0;
    // Ids start at 1, so 0 is not given to the first shader.
    id_ = ++nextId;
}

std::shared_ptr<Shader> Shader::Builtin(ShaderKind kind) {
    static std::array<std::shared_ptr<Shader>, BUILTIN_NAMES.size()> builtins;
    // Custom would index past the end of the array, so it falls back to Lit. The kind is then
    // taken from the index, not the argument, so the fallback really is a Lit shader.
    const auto index = static_cast<std::size_t>(kind == ShaderKind::Custom ? ShaderKind::Lit : kind);
    auto& slot = builtins[index];
    if (!slot) {
        const auto builtinKind = static_cast<ShaderKind>(index);
        const BlendMode blend = builtinKind == ShaderKind::Transparent || builtinKind == ShaderKind::UnlitTransparent
                                    ? BlendMode::Alpha
                                : builtinKind == ShaderKind::Additive  ? BlendMode::Additive
                                                                       : BlendMode::Opaque;
        slot = std::make_shared<Shader>(BUILTIN_NAMES[index], builtinKind, blend, -1, "", "");
    }
    return slot;
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    // Built-in names win over custom shaders of the same name.
    for (std::size_t i = 0; i < BUILTIN_NAMES.size(); ++i)
        if (name == BUILTIN_NAMES[i]) return Builtin(static_cast<ShaderKind>(i));
    auto& custom = CustomShaders();
    auto it = custom.find(name);
    return it == custom.end() ? nullptr : it->second;
}

std::shared_ptr<Shader> Shader::Create(std::string name, std::string vertexSource, std::string fragmentSource,
                                       BlendMode blend, int renderQueue) {
    auto shader = std::make_shared<Shader>(name, ShaderKind::Custom, blend, renderQueue, std::move(vertexSource),
                                           std::move(fragmentSource));
    // The constructor got a copy of the name, so it can be moved into the key here. Reusing a name
    // replaces the table entry, while holders of the earlier shader keep it alive.
    CustomShaders()[std::move(name)] = shader;
    return shader;
}

int Shader::PropertyToID(std::string_view name) {
    auto& table = Properties();
    if (auto it = table.ids.find(name); it != table.ids.end()) return it->second;
    // The size before the append is the new id: 0 for the first name, 1 for the next.
    const int id = static_cast<int>(table.names.size());
    table.names.emplace_back(name);
    table.ids.emplace(std::string(name), id);
    return id;
}

const std::string& Shader::PropertyName(int id) {
    // Static, so an unknown id can still return a valid reference.
    static const std::string none;
    const auto& names = Properties().names;
    return id >= 0 && static_cast<std::size_t>(id) < names.size() ? names[static_cast<std::size_t>(id)] : none;
}

} // namespace eng
