/*
 * Reads the ad key and unit ids from a JSON file and checks their format. Load parses into a
 * temporary, runs Validate on it and hands it over only if both succeed; otherwise the error text
 * says what failed.
 */
#include "engine/services/AdSettings.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include <nlohmann/json.hpp>

namespace eng {

namespace {

// The character is taken as unsigned because isalnum is undefined for negative values, which bytes
// above 127 could otherwise produce.
bool IsKey(const std::string& key) {
    return key.size() == 86 &&
           std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

bool IsUnitId(const std::string& id) {
    // Uppercase hexadecimal digits are rejected.
    return id.size() == 16 && std::all_of(id.begin(), id.end(), [](unsigned char c) {
               return std::isdigit(c) || (c >= 'a' && c <= 'f');
           });
}

}  // namespace

// Stops at the first bad field and names it without quoting its value. All four units are
// required, so an empty id fails too.
bool AdSettings::Validate(std::string& error) const {
    if (!IsKey(sdkKey)) {
        error = "sdk_key must be 86 letters, digits or underscores";
        return false;
    }
    const std::pair<const char*, const std::string*> units[] = {
        {"banner", &bannerUnit}, {"interstitial", &interstitialUnit}, {"rewarded", &rewardedUnit},
        {"app_open", &appOpenUnit}};
    for (const auto& [name, id] : units) {
        if (!IsUnitId(*id)) {
            error = std::string("ad_units.") + name + " must be 16 lowercase hexadecimal digits";
            return false;
        }
    }
    return true;
}

bool AdSettings::Load(const std::filesystem::path& file, AdSettings& settings, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "ad settings: cannot read " + file.string();
        return false;
    }
    // Filled separately so that a failure at any step leaves the caller's settings unchanged.
    AdSettings loaded;
    try {
        // at() throws on a missing field, which the handlers below turn into an error text.
        const nlohmann::json document = nlohmann::json::parse(in);
        loaded.sdkKey = document.at("sdk_key").get<std::string>();
        const nlohmann::json& units = document.at("ad_units");
        loaded.bannerUnit = units.at("banner").get<std::string>();
        loaded.interstitialUnit = units.at("interstitial").get<std::string>();
        loaded.rewardedUnit = units.at("rewarded").get<std::string>();
        loaded.appOpenUnit = units.at("app_open").get<std::string>();
    } catch (const nlohmann::json::parse_error& e) {
        // The parser's own message quotes the text it read, which may be part of the key.
        error = "ad settings: " + file.string() + ": not valid JSON at byte " + std::to_string(e.byte);
        return false;
    } catch (const nlohmann::json::exception& e) {
        // Missing fields and wrong types: these messages name keys and types, never values.
        error = "ad settings: " + file.string() + ": " + e.what();
        return false;
    }
    if (!loaded.Validate(error)) {
        error = "ad settings: " + file.string() + ": " + error;
        return false;
    }
    settings = std::move(loaded);
    return true;
}

}  // namespace eng
