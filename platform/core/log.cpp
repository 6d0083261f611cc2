/*
 * Turns each message into one printable line stamped with the current frame, then passes it to the
 * registered sinks and, when capture is on, to a memory list that the query methods search. Until
 * the first sink arrives, early lines wait in a bounded buffer that add_sink replays. Free
 * functions choose the current log and report exceptions caught in callbacks.
 */
#include "platform/core/log.h"

#include <algorithm>

#include "platform/core/process.h"
#include "platform/core/utf8.h"

namespace plat {

const char* log_level_name(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::write(LogLevel level, std::string_view text) {
    // The game's own words are plain; a text from outside that was put into a line
    // without going through printable() still cannot reach a terminal raw.
    LogLine line{level, printable(text, std::string::npos), frame_source_ ? frame_source_() : 0};
    // The flag, not an empty sink list, decides this: once a sink has existed, lines written after
    // the last one is removed are no longer held.
    if (!had_sink_) {
        if (held_.size() < kHeldLines)
            held_.push_back(line);
        else
            ++held_over_;
    }
    // Copy: a sink may add or remove sinks.
    auto sinks = sinks_;
    for (auto& s : sinks) s.sink(line);
    if (capture_) lines_.push_back(std::move(line));
}

int Log::add_sink(Sink sink) {
    int id = next_sink_++;
    sinks_.push_back({id, sink});
    if (!had_sink_) {
        // Set before the replay, so a line that the sink itself logs meanwhile is delivered
        // instead of held again. With 300 early lines, 256 are replayed and one warning reports
        // the other 44.
        had_sink_ = true;
        auto held = std::move(held_);
        held_.clear();
        for (const auto& line : held) sink(line);
        if (held_over_ > 0)
            sink({LogLevel::Warning,
                  std::to_string(held_over_) + " more lines written before the log was shown are lost",
                  held.empty() ? 0 : held.back().frame});
    }
    return id;
}

void Log::remove_sink(int id) {
    std::erase_if(sinks_, [id](const SinkEntry& e) { return e.id == id; });
}

bool Log::has(LogLevel level, std::string_view exact) const { return count(level, exact) > 0; }

// Searches captured lines only, so without capture the count stays 0.
int Log::count(LogLevel level, std::string_view exact) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                          [&](const LogLine& l) { return l.level == level && l.text == exact; }));
}

bool Log::contains(std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

std::vector<std::string> Log::texts(LogLevel level) const {
    std::vector<std::string> out;
    for (auto& l : lines_)
        if (l.level == level) out.push_back(l.text);
    return out;
}

Log& log() {
    static Log fallback;
    if (Log* current = current_process_log()) return *current;
    return fallback;
}

}  // namespace plat

namespace plat {
void report_callback_error(const char* where, const std::exception& e) {
    log().error(std::string(where) + ": " + e.what());
}
}  // namespace plat
