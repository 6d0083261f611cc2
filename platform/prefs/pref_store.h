#pragma once
// The key-value preference store: ints, floats and strings. Every write is
// durable by itself (no explicit save): the whole store is written to a temporary
// file of its own in the same folder, flushed, renamed over the old one and the
// folder flushed, so a kill at any moment loses no completed write.
//
// The file is the player's saved game, so reading it never throws anything away:
// a file that does not read cleanly (a bad entry, cut short, garbage, too large,
// not a regular file) is kept aside untouched, every entry that did read is
// carried over and written back at once, and each entry dropped gets a line.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/prefs/pref_file.h"

namespace plat {

class PrefStore {
public:
    // A real preference file is a few kilobytes; past this it is not one.
    static constexpr std::size_t kMaxFileBytes = 1 << 20;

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

    // Removes temporary files that killed writers left beside the file. Only for
    // the owner of the data folder's lock: another writer's may be in flight.
    void sweep_temporaries() const;

    const std::filesystem::path& file() const { return file_; }
    std::size_t size() const { return values_.size(); }

private:
    void load();
    std::filesystem::path keep_aside() const;
    void persist();  // the durable write described above
    std::filesystem::path file_;
    PrefValues values_;
};

}  // namespace plat
