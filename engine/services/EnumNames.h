#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace eng {

// An enum that assets and scripts may name declares its name table next to itself, found by
// argument-dependent lookup:
//   constexpr eng::EnumName<TypeObject> TYPE_OBJECT_NAMES[] = {{TypeObject::Enemies, "Enemies"}, ...};
//   constexpr std::span<const eng::EnumName<TypeObject>> EnumNames(TypeObject) { return TYPE_OBJECT_NAMES; }
template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumNames(e) } -> std::convertible_to<std::span<const EnumName<E>>>;
};

template <NamedEnum E>
std::span<const EnumName<E>> EnumNameTable() {
    return EnumNames(E{});
}

// Empty for a value without a name.
template <NamedEnum E>
std::string_view EnumToName(E value) {
    for (const EnumName<E>& entry : EnumNameTable<E>())
        if (entry.value == value) return entry.name;
    return {};
}

// Exact, case-sensitive match.
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const EnumName<E>& entry : EnumNameTable<E>())
        if (entry.name == name) return entry.value;
    return std::nullopt;
}

// "A, B or C", for messages.
template <NamedEnum E>
std::string EnumNameList() {
    std::string list;
    const auto table = EnumNameTable<E>();
    for (size_t i = 0; i < table.size(); ++i) {
        if (i > 0) list += i + 1 == table.size() ? " or " : ", ";
        list += table[i].name;
    }
    return list;
}

}  // namespace eng
