/*
 * Builds the settings of a simulated ad network from a JSON file, starting from the struct's
 * defaults and overriding what the file holds. Parsing and checking both report problems by
 * throwing, and Load turns any such exception into a one-line error that names the file. The
 * result is assembled in a local object and handed over only once everything has passed.
 */
#include "engine/services/AdSimulation.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace eng {

namespace {

// ParseAdFormat's result is checked before the value is used, so an unknown name in the file ends
// the load instead of yielding an uninitialised format.
AdFormat FormatNamed(const std::string& name) {
    AdFormat format;
    if (!ParseAdFormat(name, format)) throw std::invalid_argument("unknown ad format \"" + name + "\"");
    return format;
}

// An absent key keeps the default already in value. A key that is present must convert to T, so an
// explicit null for a number throws.
template <class T>
void Read(const nlohmann::json& document, const char* key, T& value) {
    if (document.contains(key)) value = document.at(key).get<T>();
}

}  // namespace

// The default branch also answers for banners with the interstitial time, although Load accepts no
// countdown for them.
float AdSimulation::CountdownSeconds(AdFormat format) const {
    switch (format) {
        case AdFormat::Rewarded: return rewardedSeconds;
        case AdFormat::AppOpen: return appOpenSeconds;
        default: return interstitialSeconds;
    }
}

bool AdSimulation::Load(const std::filesystem::path& file, AdSimulation& simulation, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "ads config: cannot read " + file.string();
        return false;
    }
    AdSimulation loaded;
    try {
        const nlohmann::json document = nlohmann::json::parse(in);
        if (!document.is_object()) throw std::invalid_argument("expected a JSON object");
        Read(document, "fill", loaded.fill);
        Read(document, "init_latency_seconds", loaded.initLatencySeconds);
        Read(document, "latency_seconds", loaded.loadLatencySeconds);
        Read(document, "no_network", loaded.noNetwork);
        Read(document, "revenue", loaded.revenue);
        Read(document, "network", loaded.networkName);
        Read(document, "seed", loaded.seed);
        Read(document, "pauses_application", loaded.pausesApplication);
        if (document.contains("countdown_seconds")) {
            for (const auto& [name, seconds] : document.at("countdown_seconds").items()) {
                const float value = seconds.get<float>();
                // The member name picks the field: {"rewarded": 3} sets rewardedSeconds to 3 and
                // leaves the other two at 5.
                switch (FormatNamed(name)) {
                    case AdFormat::Rewarded: loaded.rewardedSeconds = value; break;
                    case AdFormat::AppOpen: loaded.appOpenSeconds = value; break;
                    case AdFormat::Interstitial: loaded.interstitialSeconds = value; break;
                    case AdFormat::Banner: throw std::invalid_argument("banners have no countdown");
                }
            }
        }
        if (document.contains("load_sequence")) {
            for (const auto& [name, outcomes] : document.at("load_sequence").items()) {
                // Outcomes are queued in the order written, so ["fail", "fill"] becomes false,
                // true. Any other word is refused, not read as a failure.
                auto& sequence = loaded.loadFills[FormatNamed(name)];
                for (const auto& outcome : outcomes) {
                    const std::string word = outcome.get<std::string>();
                    if (word != "fill" && word != "fail")
                        throw std::invalid_argument("load_sequence." + name + " holds \"" + word +
                                                    "\"; expected \"fill\" or \"fail\"");
                    sequence.push_back(word == "fill");
                }
            }
        }
        if (document.contains("display_failures")) {
            for (const auto& [name, failures] : document.at("display_failures").items()) {
                auto& sequence = loaded.displayFailures[FormatNamed(name)];
                for (const auto& failure : failures) sequence.push_back(failure.get<bool>());
            }
        }
        // Both ends are allowed: 0 and 1 pass, 1.2 is refused.
        if (loaded.fill < 0 || loaded.fill > 1) throw std::invalid_argument("fill must lie in 0..1");
    } catch (const std::exception& e) {
        error = "ads config: " + file.string() + ": " + e.what();
        return false;
    }
    simulation = std::move(loaded);
    return true;
}

}  // namespace eng
