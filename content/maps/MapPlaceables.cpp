/*
 * Keeps one reader per template name in a map that Add and Find share; adding a name again
 * replaces its reader.
 */
#include "content/maps/MapPlaceables.h"

#include <map>

namespace {

// Built on the first call, so it exists whenever Add runs.
std::map<std::string, MapPlaceables::Reader, std::less<>>& Readers() {
    static std::map<std::string, MapPlaceables::Reader, std::less<>> readers;
    return readers;
}

}  // namespace

void MapPlaceables::Add(std::string templateName, Reader reader) { Readers()[std::move(templateName)] = std::move(reader); }

const MapPlaceables::Reader* MapPlaceables::Find(std::string_view templateName) {
    const auto found = Readers().find(templateName);
    return found == Readers().end() ? nullptr : &found->second;
}
