#include "platform/sdk/journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/core/utf8.h"
#include "platform/io/json_reading.h"
#include "platform/scene/engine.h"

namespace plat::sdk {
namespace {

using nlohmann::json;

constexpr std::size_t kTailBytes = 64 * 1024;  // enough to hold the last few lines

std::filesystem::path rotated(const std::filesystem::path& file) {
    auto p = file;
    p += ".1";
    return p;
}

// The journal's own file only: no link followed, no FIFO opened for ever.
int open_regular(const std::filesystem::path& file, int flags, std::string& why) {
    int fd = ::open(file.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = errno == ELOOP ? "is a link" : std::strerror(errno);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        why = "is not a regular file";
        return -1;
    }
    return fd;
}

std::string tail_of(int fd, std::uint64_t size) {
    const std::uint64_t from = size > kTailBytes ? size - kTailBytes : 0;
    std::string tail(static_cast<std::size_t>(size - from), '\0');
    const ssize_t n = ::pread(fd, tail.data(), tail.size(), static_cast<off_t>(from));
    tail.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    // A tail that starts inside a line begins with a piece of it.
    if (from > 0) tail.erase(0, std::min(tail.size(), tail.find('\n') + 1));
    return tail;
}

// The launch of the last complete line that says one; 0 when there is none.
int last_launch_in(const std::string& tail) {
    std::size_t end = tail.rfind('\n');
    while (end != std::string::npos && end > 0) {
        const std::size_t start = tail.rfind('\n', end - 1);
        const std::size_t from = start == std::string::npos ? 0 : start + 1;
        try {
            json line = parse_json_strictly(std::string_view(tail).substr(from, end - from), JsonLimits{8});
            if (auto it = line.find("launch"); line.is_object() && it != line.end() && it->is_number_integer()) {
                const auto n = it->get<std::int64_t>();
                if (n >= 1 && n < 1000000000) return static_cast<int>(n);
            }
        } catch (const JsonError&) {
            // Not a line of ours (a fragment, or an edit): look further back.
        }
        if (start == std::string::npos) break;
        end = start;
    }
    return 0;
}

// Texts from outside (an SDK's network name, a remote value) may be any length:
// the line carries the start of each. The parameter lists nest only a few levels.
void clip_texts(json& args) {
    std::vector<json*> open{&args};
    while (!open.empty()) {
        json* j = open.back();
        open.pop_back();
        if (j->is_string()) {
            auto& s = j->get_ref<std::string&>();
            if (s.size() > Journal::kMaxTextBytes) s = clip_text(s, Journal::kMaxTextBytes);
        } else if (j->is_object()) {
            // The keys may come from outside too (the names of remote values).
            bool long_key = false;
            for (const auto& [key, value] : j->items()) long_key = long_key || key.size() > Journal::kMaxTextBytes;
            if (long_key) {
                json clipped = json::object();
                for (auto& [key, value] : j->items())
                    clipped[key.size() > Journal::kMaxTextBytes ? clip_text(key, Journal::kMaxTextBytes) : key] =
                        std::move(value);
                *j = std::move(clipped);
            }
            for (auto& child : *j) open.push_back(&child);
        } else if (j->is_array()) {
            for (auto& child : *j) open.push_back(&child);
        }
    }
}

// JSON escapes the C0 controls (a newline, ESC) itself; the other characters a
// terminal acts on (DEL, the C1 controls, the overrides of reading order) are
// escaped the same way, so a journal shown in a terminal only shows what it holds.
std::string text(const json& j) {
    std::string dumped = j.dump(-1, ' ', false, json::error_handler_t::replace);
    if (std::all_of(dumped.begin(), dumped.end(), [](char c) { return c >= 0 && c < 0x7F; })) return dumped;
    std::string out;
    out.reserve(dumped.size() + 16);
    for (std::size_t i = 0; i < dumped.size();) {
        const std::size_t from = i;
        const char32_t cp = next_code_point(dumped, i);
        if (!is_unsafe_to_show(cp)) {
            out.append(dumped, from, i - from);
            continue;
        }
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(cp));
        out += escaped;
    }
    return out;
}

}  // namespace

int last_launch_of(const std::filesystem::path& file) {
    std::string why;
    int fd = open_regular(file, O_RDONLY, why);
    if (fd < 0) return 0;
    struct stat st {};
    int launch = ::fstat(fd, &st) == 0 ? last_launch_in(tail_of(fd, static_cast<std::uint64_t>(st.st_size))) : 0;
    ::close(fd);
    return launch;
}

Journal::Journal(Engine& engine) : engine_(engine), world_(engine.world().get<JournalWorld>()) {
    int last = 0;
    if (!engine.config().data_dir.empty()) {
        file_ = engine.config().data_dir / kFileName;
        open_file();
        last = fd_ >= 0 ? last_launch_of(file_) : 0;
        if (last == 0) last = last_launch_of(rotated(file_));
    }
    launch_ = std::max(world_.launches, last) + 1;
    world_.launches = launch_;
    // A journal with lines but none of ours near its end (edited, or garbage) cannot
    // tell how many launches it saw; counting on from what this process knows is
    // the best left, and a reader of the lines should know their numbers restart.
    if (last == 0 && size_ > 0)
        engine.log().warning("SDK journal: " + file_.string() +
                             " holds no launch number near its end; launches count on from " + std::to_string(launch_));
}

Journal::~Journal() {
    if (fd_ >= 0) ::close(fd_);
}

void Journal::open_file() {
    std::string why;
    fd_ = open_regular(file_, O_RDWR | O_APPEND | O_CREAT, why);
    if (fd_ < 0) {
        engine_.log().warning("SDK journal: " + file_.string() + " " + why + "; the journal is not written");
        return;
    }
    struct stat st {};
    size_ = ::fstat(fd_, &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
    char last = '\n';
    if (size_ > 0 && ::pread(fd_, &last, 1, static_cast<off_t>(size_ - 1)) == 1 && last != '\n') {
        needs_newline_ = true;
        engine_.log().info("SDK journal: the last line of " + file_.string() +
                           " was cut short; the next record starts a new line");
    }
}

void Journal::rotate() {
    const auto older = rotated(file_);
    // Renamed while still open: if the rename fails, the file is as it was and stays in use.
    if (::rename(file_.c_str(), older.c_str()) != 0) {
        const int err = errno;
        rotation_failed_ = true;
        engine_.log().warning("SDK journal: cannot move the lines of " + file_.string() + " to " + older.string() +
                              " (" + std::strerror(err) + "); it grows past its limit from now on");
        return;
    }
    ::close(fd_);
    fd_ = -1;
    engine_.log().info("SDK journal: " + file_.string() + " reached " + std::to_string(size_) +
                       " bytes; its lines so far are in " + older.string());
    size_ = 0;
    needs_newline_ = false;
    open_file();
}

void Journal::write_line(const std::string& line) {
    if (fd_ < 0) return;
    // A journal removed under the game (with its folder, say) is started again
    // rather than written into a file no one can read.
    if (struct stat st{}; ::fstat(fd_, &st) == 0 && st.st_nlink == 0) {
        ::close(fd_);
        fd_ = -1;
        if (!engine_.hold_data_folder()) return;
        size_ = 0;
        needs_newline_ = false;
        open_file();
        if (fd_ < 0) return;
    }
    if (size_ > 0 && size_ + line.size() > kMaxFileBytes && !rotation_failed_) rotate();
    if (fd_ < 0) return;
    const std::string data = (needs_newline_ ? "\n" : "") + line + "\n";
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd_, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    size_ += done;
    if (done == data.size()) {
        needs_newline_ = false;
        return;
    }
    // Some of a line may be in the file now: the next one starts afresh.
    needs_newline_ = needs_newline_ || done > 0;
    if (!warned_) {
        warned_ = true;
        engine_.log().warning("SDK journal: cannot write " + file_.string() + " (" + std::strerror(errno) +
                              "); its lines are lost while this lasts");
    }
}

void Journal::record(std::string_view backend, std::string_view call, nlohmann::json args) {
    ReceivedCall c{
        launch_,        engine_.time().real_time(), engine_.frame_count(), std::string(backend), std::string(call),
        std::move(args)};
    if (fd_ >= 0) {
        json shown = c.args;
        clip_texts(shown);
        // Built by hand to keep the fields in this order; every text goes out as valid UTF-8.
        write_line("{\"launch\":" + std::to_string(c.launch) + ",\"time\":" + json(c.time).dump() +
                   ",\"frame\":" + std::to_string(c.frame) + ",\"backend\":" + text(c.backend) +
                   ",\"call\":" + text(c.call) + ",\"args\":" + text(shown) + "}");
    }
    if (engine_.config().keep_records) world_.calls.push_back(std::move(c));
}

std::vector<ReceivedCall> Journal::calls_of(std::string_view backend) const {
    std::vector<ReceivedCall> out;
    for (auto& c : world_.calls)
        if (c.backend == backend) out.push_back(c);
    return out;
}

}  // namespace plat::sdk
