/*
 * Turns user ids, user properties and events into one JSON object per line and appends each to a
 * log file. Setters and LogEvent update the state in memory and pass their line to Append, the
 * single place that touches the file. The first failure seen there stops file output for the life
 * of the object, while memory keeps being updated.
 */
#include "engine/services/Analytics.h"

#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/services/KeyValueStore.h"
#include "engine/services/RealtimeDelay.h"

namespace eng {

namespace {
constexpr float DEPENDENCY_CHECK_SECONDS = 0.1f;
}

const char* ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "Unknown";
}

std::filesystem::path Analytics::DefaultLogFile() { return KeyValueStore::DefaultDirectory() / LOG_FILE_NAME; }

Analytics::Analytics(std::filesystem::path logFile) : logFile_(std::move(logFile)) {}

// Pending dependency answers capture this, so their token is cancelled before the members are
// destroyed.
Analytics::~Analytics() { lifetime_.Cancel(); }

void Analytics::CheckAndFixDependencies(DependencyDone done) {
    RunAfterRealtime(DEPENDENCY_CHECK_SECONDS, lifetime_.Token(), [this, done = std::move(done)] {
        // The status is read when the delay ends, so one set during the wait is the one reported.
        if (done) done(simulatedStatus_);
    });
}

void Analytics::SetUserId(const std::string& userId) {
    userId_ = userId;
    Append(nlohmann::ordered_json{{"user_id", userId}}.dump());
}

void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
    bool found = false;
    for (auto& [key, stored] : userProperties_)
        if (key == name) stored = value, found = true;
    if (!found) userProperties_.emplace_back(name, value);
    Append(nlohmann::ordered_json{{"user_property", name}, {"value", value}}.dump());
}

// The pointer refers into userProperties_; adding a new property may reallocate the vector and
// leave it dangling.
const std::string* Analytics::GetUserProperty(const std::string& name) const {
    for (const auto& [key, value] : userProperties_)
        if (key == name) return &value;
    return nullptr;
}

void Analytics::LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters) {
    // Starting from an empty object makes an event without parameters write {} rather than null.
    // With a repeated name the last value wins in the file, while events_ keeps both.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& p : parameters)
        std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    Append(nlohmann::ordered_json{{"event", name}, {"params", params}}.dump());
    // Dropping the oldest first holds the bound: with 256 kept, event 257 pushes out event 1.
    if (events_.size() == KEPT_EVENTS) events_.pop_front();
    events_.push_back({name, std::move(parameters)});
}

void Analytics::Append(const std::string& line) {
    if (logFile_.empty() || writeFailed_) return;
    // A directory error is ignored because opening the file then fails and is handled below.
    std::error_code ignored;
    std::filesystem::create_directories(logFile_.parent_path(), ignored);
    std::ofstream out(logFile_, std::ios::app);
    out << line << '\n';
    if (!out) {
        writeFailed_ = true;
        Log::Warning("Analytics: cannot write ", logFile_.string(), "; events are kept in memory only");
    }
}

}  // namespace eng
