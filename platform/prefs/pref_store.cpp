#include "platform/prefs/pref_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/core/log.h"
#include "platform/core/utf8.h"
#include "platform/io/outside_file.h"

namespace plat {
namespace {

bool write_all(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string temporary_prefix(const std::filesystem::path& file) { return file.filename().string() + ".tmp"; }

// A temporary name no other writer uses: two processes (or two stores) on one
// folder must never write into the same temporary file.
int open_temporary(const std::filesystem::path& file, std::filesystem::path& tmp) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        tmp = file;
        tmp += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

void flush_folder(const std::filesystem::path& file) {
    const int dir = ::open(file.parent_path().empty() ? "." : file.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// Puts `from` in `to`'s place in one step, as a rename does. Where there is a file
// to replace it swaps the two names and then lets the old file go: a file system
// may write a file renamed over another to the disk there and then (ext4 does, for
// programs that do not flush), which would make a kept write wait for the disk
// after all, and replacing the old file makes it free the old file's blocks on the
// way. A kill between the swap and the unlink leaves a temporary file, which the
// next launch sweeps away. False, with errno, when neither works.
bool put_in_place(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Only a file is swapped away: anything else in the way (a folder) stops the
    // write as a rename would.
    struct stat there {};
    if (::lstat(to.c_str(), &there) == 0 && S_ISREG(there.st_mode) &&
        ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0) {
        ::unlink(from.c_str());
        return true;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

// Puts `data` in `file`'s place through a temporary file of this writer's own and
// a rename, so that no moment leaves a part-written file under its name. Flushed,
// the temporary file reaches the disk before the rename and the folder after it.
// Why it failed; empty when it worked.
std::string replace_file(const std::filesystem::path& file, const std::string& data, bool flushed) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::path tmp;
    const int fd = open_temporary(file, tmp);
    if (fd < 0) return std::string("no temporary file: ") + std::strerror(errno);
    std::string failure;
    if (!write_all(fd, data) || (flushed && ::fsync(fd) != 0)) failure = std::strerror(errno);
    ::close(fd);
    if (failure.empty() && !put_in_place(tmp, file)) failure = std::strerror(errno);
    if (!failure.empty()) {
        std::filesystem::remove(tmp, ec);
        return failure;
    }
    if (flushed) flush_folder(file);
    return {};
}

// Names `file` a second time as `copy`: a hard link made under a temporary name and
// renamed into place. False where the file system has no hard links.
bool link_copy(const std::filesystem::path& file, const std::filesystem::path& copy) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto tmp = file;
        tmp += ".tmp." + std::to_string(::getpid()) + ".link." + std::to_string(counter++);
        if (::link(file.c_str(), tmp.c_str()) != 0) {
            if (errno == EEXIST) continue;
            return false;
        }
        if (put_in_place(tmp, copy)) return true;
        ::unlink(tmp.c_str());
        return false;
    }
    return false;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (auto& p : parts) out += (out.empty() ? "" : "; ") + p;
    return out;
}

std::string entries(std::size_t n) { return std::to_string(n) + (n == 1 ? " entry" : " entries"); }

}  // namespace

PrefStore::PrefStore(std::filesystem::path file) : file_(std::move(file)) {
    if (!file_.empty()) load();
}

void PrefStore::load() {
    OutsideFile in = read_outside_file(file_, kMaxFileBytes);
    if (in.missing()) return;
    DecodedPrefs decoded;
    if (in.read())
        decoded = decode_prefs(in.text);
    else
        decoded.problems.push_back(in.problem);
    values_ = std::move(decoded.values);
    if (decoded.clean()) {
        saved_ = encode_prefs(values_);
        return;
    }

    for (auto& [key, why] : decoded.dropped)
        log().warning("Preferences: the entry \"" + printable(key) + "\" of " + file_.string() + " is dropped: " + why);
    const auto aside = keep_aside();
    auto problems = decoded.problems;
    if (!decoded.dropped.empty()) problems.push_back(entries(decoded.dropped.size()) + " dropped");
    std::string carried = entries(values_.size()) + " carried over";
    // A power cut before the system wrote a kept write to the disk can leave the file
    // empty or cut short: the copy last flushed there is the saved game it had, and
    // whatever still reads of the broken file goes on top of it, being newer.
    if (auto earlier = read_flushed_copy(); earlier && !earlier->empty()) {
        carried += " onto the " + entries(earlier->size()) + " of " + flushed_copy().string() +
                   ", the copy last flushed to the disk";
        for (auto& [key, value] : values_) (*earlier)[key] = std::move(value);
        values_ = std::move(*earlier);
    } else if (values_.empty()) {
        carried += ", starting from defaults";
    }
    log().error("Preferences file " + file_.string() + ": " + joined(problems) + "; kept aside as " + aside.string() +
                ", " + carried);
    // What was carried over is the saved game from now on: written at once, so a
    // kill before the next change cannot send the next launch back to the broken file.
    write_through(Durability::Flushed);
}

std::filesystem::path PrefStore::flushed_copy() const {
    auto copy = file_;
    copy += ".flushed";
    return copy;
}

std::optional<PrefValues> PrefStore::read_flushed_copy() const {
    OutsideFile in = read_outside_file(flushed_copy(), kMaxFileBytes);
    if (!in.read()) return std::nullopt;
    DecodedPrefs decoded = decode_prefs(in.text);
    if (!decoded.clean()) return std::nullopt;
    return std::move(decoded.values);
}

// The original stays where it is until the carried-over store replaces it (a
// hard link keeps it aside), so no moment leaves the folder without a saved game.
// Never over an earlier copy kept aside: it may be the only trace of what was saved.
std::filesystem::path PrefStore::keep_aside() const {
    std::error_code ec;
    auto aside = file_;
    aside += ".corrupt";
    for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)); ++n) {
        aside = file_;
        aside += ".corrupt." + std::to_string(n);
    }
    if (::link(file_.c_str(), aside.c_str()) != 0) std::filesystem::rename(file_, aside, ec);
    return aside;
}

void PrefStore::sweep_temporaries() const {
    if (file_.empty()) return;
    std::error_code ec;
    const std::string prefix = temporary_prefix(file_);
    for (auto it = std::filesystem::directory_iterator(file_.parent_path().empty() ? "." : file_.parent_path(), ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) == 0) std::filesystem::remove(it->path(), ec);
    }
}

void PrefStore::defer_writes(bool on) {
    deferred_ = on;
    if (!on && unsaved_) write_through(Durability::Flushed);
}

void PrefStore::flush(Durability how) {
    if (unsaved_)
        write_through(how);
    else if (how == Durability::Flushed && unflushed_)
        flush_in_place();
}

void PrefStore::changed() {
    if (file_.empty()) return;
    unsaved_ = true;
    if (!deferred_) write_through(Durability::Flushed);
}

void PrefStore::flushed() {
    ++flushes_;
    unflushed_ = false;
    // The copy that a file a power cut left unreadable falls back to. Where it cannot
    // be kept (no hard links), every write is flushed.
    flushed_copy_ = link_copy(file_, flushed_copy());
}

void PrefStore::flush_in_place() {
    if (may_write_ && !may_write_()) return;  // the folder, and so the file, may be another instance's now
    const int fd = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;  // gone from under the store: the next write puts it back
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    if (!synced) return;
    flush_folder(file_);
    flushed();
}

void PrefStore::write_through(Durability how) {
    if (file_.empty()) return;
    unsaved_ = false;
    // A frame may put back what it changed (a setting flipped and flipped back), and
    // a boot writes back what it read: what is on disk then holds it already, and a
    // write would only make the player wait. After a failed save any write goes
    // through, as it may mend the file.
    std::string data = encode_prefs(values_);
    if (data == saved_ && !save_failed_) {
        if (how == Durability::Flushed && unflushed_) flush_in_place();
        return;
    }
    // A kept write replaces the file only once a flushed copy of it, or of a later
    // one, is there to fall back on.
    const bool flush = how == Durability::Flushed || !flushed_copy_;
    ++saves_;
    std::string failure;
    if (may_write_ && !may_write_())
        failure = "the data folder is no longer this instance's";
    else
        failure = replace_file(file_, data, flush);
    save_failed_ = !failure.empty();
    saved_ = save_failed_ ? std::string() : std::move(data);
    if (!failure.empty()) {
        if (failure != failure_said_)
            log().error("Preferences could not be saved to " + printable(file_.string(), std::string::npos) + ": " +
                        failure + (failure_said_.empty() ? "" : " (until now: " + failure_said_ + ")") +
                        "; the game goes on and says it again only when this changes");
        failure_said_ = failure;
        return;
    }
    if (!failure_said_.empty()) {
        log().warning("Preferences are saved to " + printable(file_.string(), std::string::npos) +
                      " again: everything held so far is on disk");
        failure_said_.clear();
    }
    if (flush)
        flushed();
    else
        unflushed_ = true;
}

bool PrefStore::has_key(std::string_view key) const { return values_.find(key) != values_.end(); }

int PrefStore::get_int(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return fallback;
}

float PrefStore::get_float(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return fallback;
}

std::string PrefStore::get_string(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::string(fallback);
}

void PrefStore::set_int(std::string_view key, int value) {
    values_[std::string(key)] = value;
    changed();
}
void PrefStore::set_float(std::string_view key, float value) {
    values_[std::string(key)] = value;
    changed();
}
void PrefStore::set_string(std::string_view key, std::string_view value) {
    values_[std::string(key)] = std::string(value);
    changed();
}
void PrefStore::remove(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    changed();
}
void PrefStore::clear() {
    values_.clear();
    changed();
}

}  // namespace plat
