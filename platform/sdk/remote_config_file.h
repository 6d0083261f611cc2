#pragma once
// The remote-configuration server's values as <data dir>/remote_config.json gives
// them: one JSON object, key -> value; texts are served as they are, anything else
// as its JSON text. A person edits the file, so it is read as outside input: one
// value that cannot be read costs only itself, and a file that is not one at all
// (a FIFO, a link to nowhere, megabytes, nesting thousands deep) is refused.
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat::sdk {

struct RemoteConfigFile {
    static constexpr std::size_t kMaxBytes = 256 * 1024;

    std::map<std::string, std::string> values;
    std::vector<std::pair<std::string, std::string>> dropped;  // key, why
    std::vector<std::string> problems;                         // about the file as a whole
};

RemoteConfigFile decode_remote_config(std::string_view text);

// Missing file: no values and no problems.
RemoteConfigFile read_remote_config(const std::filesystem::path& file);

}  // namespace plat::sdk
