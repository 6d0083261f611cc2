#pragma once
// The key-value preference store: ints, floats and strings. Every write is
// durable by itself (no explicit save): the whole store is written to a temporary
// file in the same folder, flushed, renamed over the old one and the folder
// flushed, so a kill at any moment loses no completed write. A corrupt or
// unreadable file is kept aside with a clear log line and the store starts empty.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace plat {

class PrefStore {
public:
    // In memory only (nothing written) when `file` is empty.
    explicit PrefStore(std::filesystem::path file = {});

    bool has_key(std::string_view key) const;
    int get_int(std::string_view key, int fallback = 0) const;
    float get_float(std::string_view key, float fallback = 0) const;
    std::string get_string(std::string_view key, std::string_view fallback = {}) const;
    void set_int(std::string_view key, int value);
    void set_float(std::string_view key, float value);
    void set_string(std::string_view key, std::string_view value);
    void remove(std::string_view key);
    void clear();

    const std::filesystem::path& file() const { return file_; }
    std::size_t size() const { return values_.size(); }

private:
    using Value = std::variant<int, float, std::string>;
    void load();
    void persist();  // the durable write described above
    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace plat
