#pragma once
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Cancellation.h"

namespace eng {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailableOther };
const char* ToString(DependencyStatus status);

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;
};

struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
};

// The analytics service: events with string and double parameters, a user id and user
// properties. Everything is appended as JSON lines to a log file, and the latest events are kept
// in memory (for tests and diagnostics), a bounded number so a long session does not grow; a file
// that cannot be written costs one warning, never the event.
class Analytics {
public:
    using DependencyDone = std::function<void(DependencyStatus)>;

    // An empty path keeps everything in memory only.
    explicit Analytics(std::filesystem::path logFile = {});
    ~Analytics();
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;

    static constexpr const char* LOG_FILE_NAME = "analytics.jsonl";
    static constexpr size_t KEPT_EVENTS = 256;
    // LOG_FILE_NAME in the data directory the settings live in.
    static std::filesystem::path DefaultLogFile();

    // Answers on the main thread after a short real-time delay with the simulated status.
    void CheckAndFixDependencies(DependencyDone done);
    void SetSimulatedDependencyStatus(DependencyStatus status) { simulatedStatus_ = status; }

    void SetUserId(const std::string& userId);
    void SetUserProperty(const std::string& name, const std::string& value);
    void LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters = {});

    // The latest KEPT_EVENTS events, oldest first.
    const std::deque<AnalyticsEvent>& events() const { return events_; }
    const std::string& userId() const { return userId_; }
    // The last value set, or null.
    const std::string* GetUserProperty(const std::string& name) const;
    const std::filesystem::path& logFile() const { return logFile_; }

private:
    void Append(const std::string& line);

    std::filesystem::path logFile_;
    DependencyStatus simulatedStatus_ = DependencyStatus::Available;
    std::deque<AnalyticsEvent> events_;
    std::vector<std::pair<std::string, std::string>> userProperties_;
    std::string userId_;
    bool writeFailed_ = false;
    CancellationTokenSource lifetime_;
};

}  // namespace eng
