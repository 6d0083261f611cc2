#pragma once
// What a play prints: one line per level, a summary, the game's warnings and
// errors, as text for a person or one JSON object a line for a program; and a
// progress line on a terminal's stderr while it plays.
#include <cstdio>
#include <string>

#include "app/level_record.h"

namespace plat {
class Log;
struct LogLine;
}  // namespace plat

namespace app {

struct PlaySummary {
    int played = 0;          // levels played to their end
    int asked = 0;           // levels asked for
    int firstCounter = 0;    // the level counter the first level started at
    int savedCash = 0;       // saved cash at the end
    int cardsBought = 0;     // upgrade cards the player bought
    AdsSeen ads;             // every ad that came up while it played, the start-up's too
    double wallSeconds = 0;  // real time the play took
    double gameSeconds = 0;  // game time it covered
    std::string stopped;     // why the player stopped short; empty when it played everything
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
    // Warnings and errors of the game; information lines are not the player's business.
    void log(const plat::LogLine& line);
    // "level n of N" on stderr, rewritten in place; ended by the summary.
    void progress(int n, int of);

private:
    void clear_progress();
    ReportStyle style_;
    std::FILE* out_;
    std::FILE* err_;
    bool header_ = false;
    bool progressShown_ = false;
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

}  // namespace app
