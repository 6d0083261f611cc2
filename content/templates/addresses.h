/*
 * Joins a folder prefix, which already ends in a slash, to a member name and returns a new string
 * each time; an empty member gives just the folder.
 */
#pragma once
// Where the catalogue finds each template.
#include <string>
#include <string_view>

namespace content {

inline constexpr std::string_view kObstacleFolder = "Assets/_Data/Templates/Obstacles/";
inline constexpr std::string_view kPropFolder = "Assets/_Data/Templates/Props/";
inline constexpr std::string_view kTrackFolder = "Assets/_Data/Templates/Tracks/";

// Member "Cash" gives "Assets/_Data/Templates/Obstacles/Cash".
inline std::string obstacle_address(std::string_view member) {
    return std::string(kObstacleFolder) + std::string(member);
}
inline std::string prop_address(std::string_view member) { return std::string(kPropFolder) + std::string(member); }
inline std::string track_address(std::string_view member) { return std::string(kTrackFolder) + std::string(member); }

}  // namespace content
