/*
 * Supplies the error reporting and the kind registry that schema reading relies on. A reader keeps
 * a stack of path tokens, pushed by Enter and popped when the returned Scope ends, and Fail joins
 * them into the place an AssetError reports. The registry is one process-wide list with no
 * locking, filled before loading.
 */
#include "engine/services/AssetSchema.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

namespace eng {
namespace {

// A function-local static exists from its first use, so registration works even during static
// initialisation.
std::vector<AssetKinds::Kind>& kinds() {
    static std::vector<AssetKinds::Kind> registered;
    return registered;
}

}  // namespace

// The caller must keep the Scope in a named variable; a discarded one would pop the token at once.
AssetReader::Scope AssetReader::Enter(std::string_view key) {
    path_.push_back(PointerToken(key));
    return Scope(path_);
}

// Escapes in a single pass: "a/b~c" becomes "a~1b~0c".
std::string AssetReader::PointerToken(std::string_view key) {
    std::string escaped;
    for (char c : key) {
        if (c == '~') escaped += "~0";
        else if (c == '/') escaped += "~1";
        else escaped += c;
    }
    return escaped;
}

std::string AssetReader::path() const {
    std::string pointer;
    for (const std::string& token : path_) pointer += "/" + token;
    return pointer;
}

void AssetReader::Fail(std::string_view expected, const AssetJson& found) const {
    Fail("expected " + std::string(expected) + ", found " + Describe(found));
}

void AssetReader::Fail(std::string problem) const { throw AssetError(file_, path(), std::move(problem)); }

std::string AssetReader::Describe(const AssetJson& value) {
    constexpr size_t LONGEST = 40;
    std::string text = value.dump(-1, ' ', false, AssetJson::error_handler_t::replace);
    if (text.size() <= LONGEST) return text;
    // Keeps 36 characters, opening quote included, and adds three dots and a closing quote, 40 in
    // all.
    if (value.is_string()) return text.substr(0, LONGEST - 4) + "...\"";
    if (value.is_array()) return "a list of length " + std::to_string(value.size());
    return "an object";
}

// Registering the same name and type again does nothing, so repeated start-up code is harmless.
void AssetKinds::Add(Kind kind) {
    for (const Kind& existing : kinds()) {
        if (existing.name != kind.name) continue;
        if (existing.type == kind.type) return;
        throw std::logic_error("asset kind \"" + kind.name + "\" registered for two types");
    }
    kinds().push_back(std::move(kind));
}

// The pointer refers into the registry's vector, so a later registration may invalidate it.
const AssetKinds::Kind* AssetKinds::Find(std::string_view name) {
    for (const Kind& kind : kinds())
        if (kind.name == name) return &kind;
    return nullptr;
}

std::string AssetKinds::NameOf(std::type_index type) {
    for (const Kind& kind : kinds())
        if (kind.type == type) return kind.name;
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // Falls back to the raw type name if demangling fails. The demangled buffer is malloc'ed,
    // hence the free, which accepts null.
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    const size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

std::string AssetKinds::ListOf(bool (*isA)(const Asset&)) {
    std::vector<std::string> names;
    for (const Kind& kind : kinds()) {
        if (!kind.create) continue;
        // Tests a temporary record, since the base can only be checked on an instance; abstract
        // kinds were skipped above because they have no creator.
        if (isA && !isA(*kind.create())) continue;
        names.push_back(kind.name);
    }
    std::sort(names.begin(), names.end());
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
    return list.empty() ? "none registered" : list;
}

}  // namespace eng
