#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "engine/core/Cancellation.h"

namespace eng {

enum class LastFetchStatus { Success, Failure, Pending };  // Pending until a fetch has finished
enum class FetchFailureReason { None, Throttled, Error };
enum class FetchOutcome { Completed, Faulted, Cancelled };  // how the fetch task itself ended
enum class ConfigValueSource { Static, Default, Remote };

// A configuration value as text, read in the type the caller wants; text that does not parse,
// and infinities and NaN, read as false / 0.
struct ConfigValue {
    std::string text;
    ConfigValueSource source = ConfigValueSource::Static;

    bool BooleanValue() const;  // "true", "1", "yes", "on" (any case) are true
    // False, leaving `value` alone, when the text is not one of those words or "false", "0",
    // "no", "off" / not a finite number as a whole; for callers that keep what they had.
    bool TryBoolean(bool& value) const;
    bool TryDouble(double& value) const;
    long LongValue() const;     // a decimal number is truncated, one beyond long's range saturates
    double DoubleValue() const;
    const std::string& StringValue() const { return text; }
};

struct RemoteConfigInfo {
    using TimePoint = std::chrono::system_clock::time_point;
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
    TimePoint fetchTime{};       // of the last successful fetch
    TimePoint throttledEndTime{};
};

// Remote configuration against a local "server": a JSON object of key -> value in a file.
// Values pass through three stages: defaults, fetched (held back), active (after Activate).
// A fetch that cannot read the file fails with a clear log line and changes nothing.
class RemoteConfig {
public:
    using Clock = std::function<RemoteConfigInfo::TimePoint()>;
    using FetchDone = std::function<void(FetchOutcome)>;

    explicit RemoteConfig(std::filesystem::path serverFile = {});
    ~RemoteConfig();
    RemoteConfig(const RemoteConfig&) = delete;
    RemoteConfig& operator=(const RemoteConfig&) = delete;

    void SetServerFile(std::filesystem::path file) { serverFile_ = std::move(file); }
    const std::filesystem::path& serverFile() const { return serverFile_; }
    // Fetches sooner than this after the previous one are throttled, as a real service does.
    void SetMinimumFetchInterval(std::chrono::seconds interval) { minimumFetchInterval_ = interval; }
    void SetFetchLatency(float seconds) { fetchLatency_ = seconds; }
    void SetClock(Clock clock) { clock_ = std::move(clock); }

    using DefaultValue = std::variant<bool, long, double, std::string>;
    // Replaces the defaults; values are kept as text, the way the server's are.
    void SetDefaults(const std::map<std::string, DefaultValue>& defaults);

    // Reads the server after the fetch latency (real time) and calls `done` on the main thread.
    // A successful fetch younger than `cacheExpiration` is reused without reading the file.
    void FetchAsync(std::chrono::seconds cacheExpiration, FetchDone done, CancellationToken token = {});
    // Makes the fetched values active; false when nothing new was waiting.
    bool Activate();

    ConfigValue GetValue(const std::string& key) const;
    bool GetBool(const std::string& key) const { return GetValue(key).BooleanValue(); }
    long GetLong(const std::string& key) const { return GetValue(key).LongValue(); }
    double GetDouble(const std::string& key) const { return GetValue(key).DoubleValue(); }
    std::string GetString(const std::string& key) const { return GetValue(key).text; }

    const RemoteConfigInfo& info() const { return info_; }

private:
    FetchOutcome ReadServer();
    void Fail(FetchFailureReason reason);

    std::filesystem::path serverFile_;
    std::chrono::seconds minimumFetchInterval_{0};
    float fetchLatency_ = 0.1f;
    Clock clock_;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    bool fetchedWaiting_ = false;
    bool hasFetched_ = false;
    RemoteConfigInfo::TimePoint lastAttempt_{};
    bool attempted_ = false;
    RemoteConfigInfo info_;
    CancellationTokenSource lifetime_;
};

}  // namespace eng
