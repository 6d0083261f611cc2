#pragma once
// JSON read from outside files, so that hostile text fails cleanly: no parse that
// recurses with the input's nesting, a limit on that nesting, no key silently
// given twice, and error texts that are safe to log (raw bytes escaped, clipped).
//
// Two ways in. Data assets are read strictly: anything wrong is one error. Files
// of independent entries (the preferences, the remote configuration) are
// salvaged: every entry that reads is kept, whatever surrounds it.
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat {

// Why outside JSON did not read. The text names the problem, not the file: the
// caller knows which file it was and says so.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct JsonLimits {
    int max_depth = 32;  // objects and arrays inside one another, the outermost counting 1
};

// The whole text as one JSON value: well-formed, nested no deeper than the limit,
// no key twice in one object, strings valid UTF-8. Throws JsonError otherwise.
nlohmann::json parse_json_strictly(std::string_view text, JsonLimits limits = {});

// The entries of a top-level object, salvaged from whatever surrounds them.
struct JsonEntries {
    std::vector<std::pair<std::string, nlohmann::json>> entries;  // file order; a repeated key keeps its later value
    std::vector<std::pair<std::string, std::string>> dropped;     // key, why it could not be kept
    std::vector<std::string> problems;                            // about the text as a whole
    bool clean() const { return dropped.empty() && problems.empty(); }
};

// Invalid UTF-8 reads as U+FFFD; an entry nested too deep or holding a field twice
// is dropped; text that breaks off or goes wrong keeps the entries before it.
JsonEntries read_json_entries(std::string_view text, JsonLimits limits = {});

// "a number", "an object", ... for messages about a value of the wrong kind.
const char* json_kind(const nlohmann::json& value);

}  // namespace plat
