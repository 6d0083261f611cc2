/*
 * Turns level records, the play summary and the game's log lines into output on two streams:
 * results go to `out_`, log lines and the progress line to `err_`. A LogToReport feeds the log
 * into Report::log for as long as it lives, and the warning and error totals kept there are what
 * play_levels copies into the summary before printing it. Progress text is left without a newline,
 * so level, log and summary erase it before they write. Quiet drops the level rows, the progress
 * line and the summary, but not the warnings and errors.
 */
#include "app/report.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"

namespace app {

namespace {

std::string one_decimal(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", v);
    return b;
}

// Times in JSON to the millisecond: what a clock of frames can tell apart, and
// no float noise (45.899999999998286) for a reader to trip on.
double to_ms(double seconds) { return std::round(seconds * 1000) / 1000; }

std::string count_text(int n, const char* what) {
    return std::to_string(n) + " " + what + " line" + (n == 1 ? "" : "s");
}

// dump() without an indent escapes newlines inside strings, so one object stays on one line. The
// flush lets a program reading a pipe see each level as it ends.
void json_line(std::FILE* out, const nlohmann::ordered_json& j) {
    std::fprintf(out, "%s\n", j.dump().c_str());
    std::fflush(out);
}

// Shared by the level and summary objects so that both name the ad formats with the same keys.
nlohmann::ordered_json ads_json(const AdsSeen& a) {
    return {{"appOpen", a.appOpen},
            {"banner", a.banner},
            {"mrec", a.mrec},
            {"interstitial", a.interstitial},
            {"rewarded", a.rewarded}};
}

}  // namespace

// The sink captures `this` and a reference to the report, so the report must outlive this object.
// Its own count covers error lines from its lifetime alone, while the report totals everything
// passed to Report::log.
LogToReport::LogToReport(plat::Log& log, Report& report)
    : log_(log), sink_(log.add_sink([this, &report](const plat::LogLine& l) {
          if (l.level == plat::LogLevel::Error) ++errors_;
          report.log(l);
      })) {}

// Without this, the log would go on calling a sink that points at a destroyed object.
LogToReport::~LogToReport() { log_.remove_sink(sink_); }

// 120 game seconds in 0.5 wall seconds give "240x"; a wall time of zero gives "-" instead of a
// division by zero.
std::string speed_text(double gameSeconds, double wallSeconds) {
    if (wallSeconds <= 0) return "-";
    char b[32];
    std::snprintf(b, sizeof b, "%.0fx", gameSeconds / wallSeconds);
    return b;
}

std::string log_lines_text(int warnings, int errors) {
    if (warnings == 0 && errors == 0) return {};
    if (errors == 0) return count_text(warnings, "warning");
    if (warnings == 0) return count_text(errors, "error");
    return count_text(warnings, "warning") + " and " + count_text(errors, "error");
}

Report::Report(ReportStyle style, std::FILE* out, std::FILE* err) : style_(style), out_(out), err_(err) {}

// Returns to the start of the line and erases it. The flag keeps escape codes out of stderr when
// no progress was shown, and the flush gets the erase out before the caller writes to the other
// stream.
void Report::clear_progress() {
    if (!progressShown_) return;
    std::fprintf(err_, "\r\033[K");
    std::fflush(err_);
    progressShown_ = false;
}

// The trailing erase removes what a longer earlier text left behind. With no newline written, the
// flush is what makes the text appear.
void Report::progress(int n, int of) {
    if (!style_.progress || style_.quiet) return;
    std::fprintf(err_, "\rlevel %d of %d\033[K", n, of);
    std::fflush(err_);
    progressShown_ = true;
}

void Report::log(const plat::LogLine& line) {
    if (line.level == plat::LogLevel::Info) return;
    // Anything that is neither Info nor Error counts as a warning. Counting ignores the style, so
    // the totals hold in quiet and JSON output too.
    ++(line.level == plat::LogLevel::Error ? errors_ : warnings_);
    clear_progress();
    // On stderr, so that stdout holds the table or the JSON lines alone.
    std::fprintf(err_, "[%s] %s\n", plat::log_level_name(line.level), line.text.c_str());
    std::fflush(err_);
}

void Report::level(const LevelRecord& r) {
    if (style_.quiet) return;
    clear_progress();
    const std::string saved = r.saveFailed ? "unsaved" : std::to_string(r.savedCash);
    if (style_.json) {
        nlohmann::ordered_json j{{"type", "level"},
                                 {"level", r.counter},
                                 {"stage", r.stage},
                                 {"stageType", r.stageType},
                                 {"result", r.result},
                                 {"health", r.health},
                                 {"band", band_name(r.health)},
                                 {"cash", r.cash},
                                 {"reward", r.reward}};
        // The key stays present with null, so a reader finds the same fields in each level object.
        if (r.saveFailed)
            j["savedCash"] = nullptr;
        else
            j["savedCash"] = r.savedCash;
        j["ads"] = ads_json(r.ads);
        j["cardsBought"] = r.cardsBought;
        j["gameSeconds"] = to_ms(r.gameSeconds);
        j["endFrame"] = r.endFrame;
        json_line(out_, j);
        return;
    }
    // Printed with the first text row, so a play that finishes no level has no header. The widths
    // here and in the row format below must change together.
    if (!header_) {
        // The ads seen, one column a format.
        std::fprintf(out_, "%6s  %-17s %-7s %-13s %5s %7s %7s %8s %6s %4s %12s %8s\n", "level", "stage", "result",
                     "health", "cash", "reward", "saved", "app-open", "banner", "mrec", "interstitial", "rewarded");
        header_ = true;
    }
    const std::string stage = std::to_string(r.stage) + " " + r.stageType;
    const std::string health = one_decimal(r.health) + " " + band_name(r.health);
    std::fprintf(out_, "%6d  %-17s %-7s %-13s %5d %7d %7s %8d %6d %4d %12d %8d\n", r.counter, stage.c_str(),
                 r.result.c_str(), health.c_str(), r.cash, r.reward, saved.c_str(), r.ads.appOpen, r.ads.banner,
                 r.ads.mrec, r.ads.interstitial, r.ads.rewarded);
    std::fflush(out_);
}

void Report::summary(const PlaySummary& s) {
    clear_progress();
    if (style_.quiet) return;
    if (style_.json) {
        // Speed is rounded to a whole number, and is 0 where the text form shows "-".
        nlohmann::ordered_json j{{"type", "summary"},
                                 {"played", s.played},
                                 {"asked", s.asked},
                                 {"firstLevel", s.firstCounter},
                                 {"savedCash", s.savedCash},
                                 {"savedLevel", s.savedLevel},
                                 {"cardsBought", s.cardsBought},
                                 {"ads", ads_json(s.ads)},
                                 {"wallSeconds", to_ms(s.wallSeconds)},
                                 {"gameSeconds", to_ms(s.gameSeconds)},
                                 {"speed", s.wallSeconds > 0 ? std::llround(s.gameSeconds / s.wallSeconds) : 0},
                                 {"warnings", s.warnings},
                                 {"errors", s.errors}};
        if (s.saveFailed) {
            // As the level lines do: what is not on disk is not reported as saved.
            j["unsaved"] = {{"cash", s.savedCash}, {"level", s.savedLevel}};
            // These replace the values set above, once `unsaved` has taken the real numbers from
            // `s`.
            j["savedCash"] = nullptr;
            j["savedLevel"] = nullptr;
        }
        // Present only when the play stopped short, so a reader must treat the key as optional.
        if (!s.stopped.empty()) j["stopped"] = s.stopped;
        json_line(out_, j);
        return;
    }
    const std::string saved = s.saveFailed ? "cash " + std::to_string(s.savedCash) + " and level " +
                                                 std::to_string(s.savedLevel) + " unsaved (the last save failed)"
                                           : "saved cash " + std::to_string(s.savedCash);
    // The temporary strings behind the c_str() calls live until the whole call ends, so the
    // pointers stay valid while it prints.
    std::fprintf(out_,
                 "Played %d of %d levels in %.3f s of wall time: %s of game time, %s real time; %s, "
                 "%d upgrade card%s bought.\n",
                 s.played, s.asked, s.wallSeconds, (one_decimal(s.gameSeconds) + " s").c_str(),
                 speed_text(s.gameSeconds, s.wallSeconds).c_str(), saved.c_str(), s.cardsBought,
                 s.cardsBought == 1 ? "" : "s");
    std::fprintf(out_, "Ads seen: %d app-open, %d banner, %d MREC, %d interstitial, %d rewarded.\n", s.ads.appOpen,
                 s.ads.banner, s.ads.mrec, s.ads.interstitial, s.ads.rewarded);
    if (auto lines = log_lines_text(s.warnings, s.errors); !lines.empty())
        std::fprintf(out_, "The game wrote %s (shown on stderr).\n", lines.c_str());
    if (!s.stopped.empty()) std::fprintf(out_, "Stopped: %s.\n", s.stopped.c_str());
    std::fflush(out_);
}

}  // namespace app
