#pragma once
// The key-value preference store: ints, floats and strings. Writes go through
// without an explicit save: the whole store is written to a temporary file of its
// own in the same folder and renamed over the old one, so that no moment leaves a
// part-written file. A write is either
//   - flushed: the temporary file is flushed to the disk before the rename and the
//     folder after it, so not even a power cut loses it (the flushes are what a
//     write costs); every flushed file is named a second time as prefs.json.flushed;
//   - or kept: renamed into place at once, so a process killed at any moment after
//     it loses nothing of it, and left for the system to write to the disk. A power
//     cut before that can leave the file empty or cut short; the load then takes up
//     the copy last flushed, with whatever still reads of the broken file on top.
// A store of its own flushes every write. The engine's store defers its writes: it
// writes through once at the end of every frame that changed something, and on
// pause and quit, so a kill loses nothing older than the frame it happened in, and
// a frame that saves a dozen values pays for one write; those writes are kept, and
// the engine has them flushed now and then and on quit (see Engine). A write that
// would leave the file holding what it holds already is not made.
//
// The file is the player's saved game, so reading it never throws anything away:
// a file that does not read cleanly (a bad entry, cut short, garbage, too large,
// not a regular file) is kept aside untouched, every entry that did read is
// carried over and written back at once, and each entry dropped gets a line.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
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

    enum class Durability { Kept, Flushed };

    // Deferred writes wait for flush(); off (the default), every write goes through at
    // once, flushed (and turning deferral off flushes what waited).
    void defer_writes(bool on);
    // Writes through when something changed since the last write. Flushed, it also
    // flushes a kept write that the disk may not hold yet.
    void flush(Durability how = Durability::Flushed);
    bool has_unsaved_changes() const { return unsaved_; }
    // A kept write went through that has not been flushed to the disk since.
    bool has_unflushed_writes() const { return unflushed_; }
    // Writes this store has made (each a temporary file and a rename), and how often
    // it flushed the file to the disk (with a write or after kept ones).
    std::size_t saves() const { return saves_; }
    std::size_t flushes() const { return flushes_; }

    // Removes temporary files that killed writers left beside the file. Only for
    // the owner of the data folder's lock: another writer's may be in flight.
    void sweep_temporaries() const;

    // Asked before every write; a write it refuses is not made and counts
    // as a failed save. The engine's store asks whether its data folder is still its own.
    void guard_writes(std::function<bool()> may_write) { may_write_ = std::move(may_write); }

    const std::filesystem::path& file() const { return file_; }
    // The last write could not be saved: some value held here is not on disk
    // (every write saves the whole store, so the next one that works mends it).
    // A failure is said once for each way it fails, and the first save that
    // works after it says so too: a folder turned read-only costs two lines, not
    // one a frame.
    bool save_failed() const { return save_failed_; }
    std::size_t size() const { return values_.size(); }

private:
    void load();
    std::filesystem::path keep_aside() const;
    std::filesystem::path flushed_copy() const;
    std::optional<PrefValues> read_flushed_copy() const;  // none unless it reads cleanly
    void changed();                                       // a value changed: write through now, or at the next flush
    void write_through(Durability how);                   // the write described above
    void flush_in_place();                                // flushes the file a kept write left
    void flushed();                                       // the file is on the disk: names its copy
    std::filesystem::path file_;
    PrefValues values_;
    std::string saved_;  // the store as the file holds it: loaded cleanly or last written
    bool deferred_ = false;
    bool unsaved_ = false;
    bool save_failed_ = false;
    std::string failure_said_;  // why the saves fail, as last said; empty while they work
    std::function<bool()> may_write_;
    bool unflushed_ = false;
    bool flushed_copy_ = false;  // this store flushed the file and named its copy: writes may be kept
    std::size_t saves_ = 0;
    std::size_t flushes_ = 0;
};

}  // namespace plat
