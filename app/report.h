#pragma once
// What a play prints: one line per level and a summary on stdout, as text for a
// person or one JSON object a line for a program; the game's warnings and errors
// on stderr, and a progress line there while it plays on a terminal.
#include <cstdio>
#include <string>

#include "app/level_record.h"

namespace plat {
class Log;
struct LogLine;
}  // namespace plat

namespace app {

struct PlaySummary {
    int played = 0;           // levels played to their end
    int asked = 0;            // levels asked for
    int firstCounter = 0;     // the level counter the first level started at
    int savedCash = 0;        // saved cash at the end
    int cardsBought = 0;      // upgrade cards the player bought
    AdsSeen ads;              // every ad that came up while it played, the start-up's too
    double wallSeconds = 0;   // real time the play took
    double gameSeconds = 0;   // game time it covered
    std::string stopped;      // why the player stopped short; empty when it played everything
    int interrupted = 0;      // the signal that ended the play early (SIGINT, SIGTERM); 0 when none did
    int warnings = 0;         // warning lines the game wrote, its set-up's too
    int errors = 0;           // error lines the game wrote, its set-up's too
    bool saveFailed = false;  // the last save failed: savedCash and savedLevel are not on disk
    int savedLevel = 0;       // the level counter at the end
};

struct ReportStyle {
    bool json = false;
    bool quiet = false;     // warnings and errors only
    bool progress = false;  // a progress line on stderr
};

class Report {
public:
    Report(ReportStyle style, std::FILE* out = stdout, std::FILE* err = stderr);

    void level(const LevelRecord& r);
    void summary(const PlaySummary& s);
    // Warnings and errors of the game, counted; information lines are not the player's business.
    void log(const plat::LogLine& line);
    int warnings() const { return warnings_; }
    int errors() const { return errors_; }
    // "level n of N" on stderr, rewritten in place; ended by the summary.
    void progress(int n, int of);

private:
    void clear_progress();
    ReportStyle style_;
    std::FILE* out_;
    std::FILE* err_;
    bool header_ = false;
    bool progressShown_ = false;
    int warnings_ = 0;
    int errors_ = 0;
};

// While it lives, the game's log goes to the report (which shows its warnings
// and errors) and its error lines are counted.
class LogToReport {
public:
    LogToReport(plat::Log& log, Report& report);
    ~LogToReport();
    LogToReport(const LogToReport&) = delete;
    LogToReport& operator=(const LogToReport&) = delete;
    int errors() const { return errors_; }

private:
    plat::Log& log_;
    int sink_;
    int errors_ = 0;
};

// Speed against real time: game seconds played per wall second ("1234x").
std::string speed_text(double gameSeconds, double wallSeconds);

// "2 warning lines and 1 error line"; empty when there were neither.
std::string log_lines_text(int warnings, int errors);

}  // namespace app
