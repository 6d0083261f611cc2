#pragma once
// The engine's information, warning and error logs. The game's lines are written
// here as the game spells them; tests read lines back, the headless player prints
// them. A line never holds a character that a terminal would act on (a newline,
// an escape sequence): any that a text from outside brought in is shown escaped.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

enum class LogLevel { Info, Warning, Error };

const char* log_level_name(LogLevel level);

struct LogLine {
    LogLevel level;
    std::string text;
    std::int64_t frame;  // frame counter of the engine when the line was written
};

class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    void info(std::string_view text) { write(LogLevel::Info, text); }
    void warning(std::string_view text) { write(LogLevel::Warning, text); }
    void error(std::string_view text) { write(LogLevel::Error, text); }
    void write(LogLevel level, std::string_view text);

    // Sinks see every line; they are how the player prints and how a window would show a console.
    // Lines written while there is no sink at all (while the engine is made and
    // takes its folder's lock, before the app has attached its output) are kept,
    // the first kHeldLines of them, and handed to the first sink added.
    static constexpr std::size_t kHeldLines = 256;
    int add_sink(Sink sink);
    void remove_sink(int id);

    // Capture keeps lines in memory for assertions. Off by default so a long run does not grow.
    void set_capture(bool on) { capture_ = on; }
    const std::vector<LogLine>& lines() const { return lines_; }
    void clear() { lines_.clear(); }
    bool has(LogLevel level, std::string_view exact) const;
    bool has_error(std::string_view exact) const { return has(LogLevel::Error, exact); }
    bool has_warning(std::string_view exact) const { return has(LogLevel::Warning, exact); }
    bool has_info(std::string_view exact) const { return has(LogLevel::Info, exact); }
    int count(LogLevel level, std::string_view exact) const;
    bool contains(std::string_view fragment) const;  // any level, substring
    std::vector<std::string> texts(LogLevel level) const;

    void set_frame_source(std::function<std::int64_t()> source) { frame_source_ = std::move(source); }

private:
    struct SinkEntry {
        int id;
        Sink sink;
    };
    std::vector<SinkEntry> sinks_;
    std::vector<LogLine> held_;  // written before any sink was added
    std::size_t held_over_ = 0;  // past kHeldLines, not kept
    bool had_sink_ = false;
    std::vector<LogLine> lines_;
    std::function<std::int64_t()> frame_source_;
    bool capture_ = false;
    int next_sink_ = 1;
};

// The log of the running (simulated) process. Outside an engine it is a
// process-wide fallback, so standalone services can always log.
Log& log();

}  // namespace plat
