/*
 * Turns a JSON object's text into a key-to-text map, either from text in hand or from a file first
 * read under a size cap.
 */
#include "platform/sdk/remote_config_file.h"

#include <nlohmann/json.hpp>

#include "platform/io/json_reading.h"
#include "platform/io/outside_file.h"

namespace plat::sdk {

RemoteConfigFile decode_remote_config(std::string_view text) {
    JsonEntries read = read_json_entries(text, JsonLimits{16});
    RemoteConfigFile out;
    out.dropped = std::move(read.dropped);
    out.problems = std::move(read.problems);
    // The text "5" and the number 5 both come out as 5. Invalid UTF-8 is replaced, since dump
    // would throw on it by default.
    for (auto& [key, v] : read.entries)
        out.values[key] =
            v.is_string() ? v.get<std::string>() : v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return out;
}

RemoteConfigFile read_remote_config(const std::filesystem::path& file) {
    OutsideFile in = read_outside_file(file, RemoteConfigFile::kMaxBytes);
    if (in.read()) return decode_remote_config(in.text);
    RemoteConfigFile out;
    if (in.refused()) out.problems.push_back(in.problem);
    return out;
}

}  // namespace plat::sdk
