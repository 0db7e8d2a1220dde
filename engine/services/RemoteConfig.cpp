/*
 * Serves configuration values out of three text maps that are filled at different moments. A fetch
 * waits out the latency, then keeps the cached result, is throttled, or parses the JSON file into
 * the fetched map. Those values stay unseen until Activate copies them to the active map. Lookups
 * try active values before defaults, and the typed readers convert the text anew on each call. The
 * destructor cancels waiting fetches, whose callbacks then never run.
 */
#include "engine/services/RemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/ParseNumber.h"
#include "engine/services/RealtimeDelay.h"

namespace eng {

namespace {

// Taking each character as unsigned char keeps tolower defined for bytes above 127.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Strings lose their JSON quotes; other values keep their JSON spelling, so the number 5 becomes
// "5" and an object its compact JSON text.
std::string ToText(const nlohmann::json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

}  // namespace

bool ConfigValue::TryBoolean(bool& value) const {
    const std::string lower = Lower(text);
    for (const char* yes : {"true", "1", "yes", "on"})
        if (lower == yes) return value = true, true;
    // The returned true means the word was recognised, even though the value stored here is false.
    for (const char* no : {"false", "0", "no", "off"})
        if (lower == no) return value = false, true;
    return false;
}

bool ConfigValue::TryDouble(double& value) const {
    return ParseNumber(text, value);
}

bool ConfigValue::BooleanValue() const {
    bool value = false;
    return TryBoolean(value) && value;
}

long ConfigValue::LongValue() const {
    // Whole numbers are read directly first, because a double holds integers exactly only up to
    // 2^53. A text such as "12.7" fails here and is truncated to 12 below.
    if (long value = 0; ParseNumber(text, value)) return value;
    // Converting a double outside long's range is undefined, so the range is held first.
    const double real = DoubleValue();
    // Where long has 64 bits, LONG_MAX rounds up to 2^63 as a double, which no longer fits, so
    // equality must saturate too.
    if (real >= static_cast<double>(LONG_MAX)) return LONG_MAX;
    if (real <= static_cast<double>(LONG_MIN)) return LONG_MIN;
    return static_cast<long>(real);
}

double ConfigValue::DoubleValue() const {
    double value = 0;
    return TryDouble(value) ? value : 0;
}

RemoteConfig::RemoteConfig(std::filesystem::path serverFile)
    : serverFile_(std::move(serverFile)), clock_([] { return std::chrono::system_clock::now(); }) {}

RemoteConfig::~RemoteConfig() { lifetime_.Cancel(); }

void RemoteConfig::SetDefaults(const std::map<std::string, DefaultValue>& defaults) {
    defaults_.clear();
    // Defaults go through the same ToText as server values, so a default and a fetched value of
    // the same kind read alike.
    for (const auto& [key, value] : defaults)
        defaults_[key] = std::visit([](const auto& v) { return ToText(nlohmann::json(v)); }, value);
}

void RemoteConfig::FetchAsync(std::chrono::seconds cacheExpiration, FetchDone done, CancellationToken token) {
    info_.lastFetchStatus = LastFetchStatus::Pending;
    // The callback uses this object, so the wait hangs on the object's own token. The caller's
    // token is looked at only after the wait, which is how a cancelled caller still gets its
    // Cancelled answer.
    const CancellationToken alive = lifetime_.Token();
    RunAfterRealtime(fetchLatency_, alive, [this, cacheExpiration, done = std::move(done), token] {
        FetchOutcome outcome = FetchOutcome::Cancelled;
        if (!token.IsCancellationRequested()) {
            const auto now = clock_();
            // With a 60 s expiration, values fetched 45 s ago are kept, while those exactly 60 s
            // old are not.
            if (hasFetched_ && now - info_.fetchTime < cacheExpiration) {
                info_.lastFetchStatus = LastFetchStatus::Success;  // the cached values stand
                outcome = FetchOutcome::Completed;
            } else if (attempted_ && now - lastAttempt_ < minimumFetchInterval_) {
                info_.throttledEndTime = lastAttempt_ + minimumFetchInterval_;
                Fail(FetchFailureReason::Throttled);
                outcome = FetchOutcome::Faulted;
            } else {
                attempted_ = true;
                // Recorded before the read, so a failed read starts the throttle interval as well.
                // Throttled calls leave it alone and do not push the end time back.
                lastAttempt_ = now;
                outcome = ReadServer();
            }
        }
        if (done) done(outcome);
    });
}

// Touches fetched_ only once the whole document has parsed as an object, so a failure leaves
// earlier values and any waiting activation in place.
FetchOutcome RemoteConfig::ReadServer() {
    if (serverFile_.empty()) {
        Log::Error("Remote config: no server file set; keeping the current values");
        Fail(FetchFailureReason::Error);
        return FetchOutcome::Faulted;
    }
    std::ifstream in(serverFile_);
    if (!in) {
        Log::Error("Remote config: cannot read ", serverFile_.string(), "; keeping the current values");
        Fail(FetchFailureReason::Error);
        return FetchOutcome::Faulted;
    }
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {  // a number past a double is out_of_range, not parse_error
        Log::Error("Remote config: ", serverFile_.string(), " is not valid JSON (", e.what(),
                   "); keeping the current values");
        Fail(FetchFailureReason::Error);
        return FetchOutcome::Faulted;
    }
    if (!document.is_object()) {
        Log::Error("Remote config: ", serverFile_.string(), " must hold a JSON object of key -> value, found ",
                   document.type_name(), "; keeping the current values");
        Fail(FetchFailureReason::Error);
        return FetchOutcome::Faulted;
    }
    fetched_.clear();
    for (const auto& [key, value] : document.items()) fetched_[key] = ToText(value);
    fetchedWaiting_ = true;
    hasFetched_ = true;
    info_.lastFetchStatus = LastFetchStatus::Success;
    info_.lastFetchFailureReason = FetchFailureReason::None;
    info_.fetchTime = lastAttempt_;
    return FetchOutcome::Completed;
}

void RemoteConfig::Fail(FetchFailureReason reason) {
    info_.lastFetchStatus = LastFetchStatus::Failure;
    info_.lastFetchFailureReason = reason;
}

bool RemoteConfig::Activate() {
    if (!fetchedWaiting_) return false;
    // Replaces the whole map: a key missing from the latest fetch falls back to its default.
    active_ = fetched_;
    fetchedWaiting_ = false;
    return true;
}

ConfigValue RemoteConfig::GetValue(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end()) return {it->second, ConfigValueSource::Remote};
    if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ConfigValueSource::Default};
    // An unknown key gives a value whose source is Static, which tells it from a configured one.
    return {};
}

}  // namespace eng
