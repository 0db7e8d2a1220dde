/*
 * Reduces the simulation's state to one number that a recording and its replay can compare.
 * Compute feeds a single StateHasher with both scenes' object trees, the random generator and then
 * the registered parts. Each value is folded into the result of those before it, so the order of
 * the calls is part of the digest, and changing it makes existing recordings fail their checks.
 */
#include "engine/automation/StateHash.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/automation/AutomationCommands.h"
#include "engine/core/Core.h"
#include "engine/physics/Rigidbody.h"

namespace eng {
namespace {

// A function-local static is built on first use, so parts can be added even during static
// initialization.
std::map<std::string, StateHash::Part, std::less<>>& parts() {
    static std::map<std::string, StateHash::Part, std::less<>> p;
    return p;
}

// Deactivating an object takes its whole subtree out of the digest.
void AddObject(const Transform& t, StateHasher& hash) {
    const GameObject& object = t.gameObject();
    if (!object.activeInHierarchy()) return;
    hash.Add(std::string_view(object.name));
    hash.Add(t.position());
    hash.Add(t.rotation());
    if (const auto* body = object.GetComponent<Rigidbody>()) {
        hash.Add(body->velocity());
        hash.Add(body->angularVelocity());
    }
    for (const Transform* child : t.children()) AddObject(*child, hash);
}

}  // namespace

void StateHasher::AddBytes(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) value_ = (value_ ^ bytes[i]) * 0x100000001b3ULL;
}

void StateHasher::Add(uint64_t value) { AddBytes(&value, sizeof value); }

// Because the bits are compared, 0.0 and -0.0 give different digests.
void StateHasher::Add(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Add(static_cast<uint64_t>(bits));
}

// The length goes in first so that "ab", "c" and "a", "bc" do not feed the same bytes.
void StateHasher::Add(std::string_view text) {
    Add(static_cast<uint64_t>(text.size()));
    AddBytes(text.data(), text.size());
}

// Adding a part under a name already in use replaces the earlier one.
void StateHash::AddPart(std::string name, Part part) { parts()[std::move(name)] = std::move(part); }

uint64_t StateHash::Compute() {
    StateHasher hash;
    for (Scene* scene : {&SceneManager::GetActiveScene(), &SceneManager::DontDestroyOnLoadScene()}) {
        hash.Add(std::string_view(scene->name()));
        for (const Transform* root : scene->rootTransforms()) AddObject(*root, hash);
    }
    hash.Add(Random::StateDigest());
    for (const auto& [name, part] : parts()) {
        hash.Add(std::string_view(name));
        part(hash);
    }
    return hash.value();
}

std::string StateHash::Hex(uint64_t hash) {
    // Sixteen digits and the terminating zero. The padding matters because check-hash compares
    // text: 0xab is written as 00000000000000ab.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// "query hash" prints the digest; "check-hash HEX" stops a replay at the first frame whose state
// is not the recorded one.
void RegisterHashCommands() {
    AutomationCommands::RegisterQuery("hash", "", [](const AutomationArgs&, AutomationJson& out) {
        out["frame"] = Time::frameCount();
        out["hash"] = StateHash::Hex(StateHash::Compute());
        return std::string();
    });
    AutomationCommands::Register("check-hash", "s", [](const AutomationArgs& a) {
        const std::string now = StateHash::Hex(StateHash::Compute());
        if (now == a[0]) return std::string();
        return "the replay left the recording at frame " + std::to_string(Time::frameCount()) + ": hash " + now +
               ", recorded " + a[0];
    });
}

}  // namespace eng
