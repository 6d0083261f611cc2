#include "app/play.h"

#include <chrono>

#include "app/interrupt.h"
#include "framework/Data/DataConstants.h"
#include "platform/scene/app_presence.h"
#include "platform/scene/engine.h"
#include "platform/sdk/ad_screen.h"

namespace app {

PlayOutcome play_levels(plat::Engine& engine, const PlayConfig& config, Report& report,
                        const std::function<void()>& after_frame) {
    using KZ::Hypercasual::Data::DataConstants;
    PlayOutcome outcome;
    PlaySummary& s = outcome.summary;
    s.asked = config.levels;
    LogToReport logged(engine.log(), report);
    const auto wallStart = std::chrono::steady_clock::now();
    const AdsSeen adsBefore = ads_seen_so_far(engine);
    engine.boot(0);
    s.firstCounter = DataConstants::LevelCalculation();
    const double gameStart = engine.time().game_time();
    const double dt = 1.0 / config.fps;
    {
        Player player(engine, config.player);
        int shown = 0;
        auto& adScreen = engine.service<plat::sdk::AdScreen>();
        int settling = 0;  // frames after an ad in which the player presses nothing
        while (s.played < config.levels) {
            // A full-screen ad covers the app as on a phone: no game frames until it
            // closes, and then the app comes back to the front (two frames: the close,
            // then the resume) before the player can press anything again.
            if (auto covered = adScreen.covered_for()) {
                engine.advance_real_time(*covered);
                settling = 2;
            }
            if (settling > 0) {
                --settling;
            } else {
                // A press reaches the game between frames, as a tap does when it is
                // delivered at the start of the next one: what it saves goes through
                // with that frame, in one write (a card and the cash it cost together).
                engine.prefs().defer_writes(true);
                player.act();
            }
            engine.frame(dt);
            player.watch();
            if (auto r = player.take_finished()) {
                report.level(*r);
                ++s.played;
                s.cardsBought += r->cardsBought;
                if (config.onLevel) config.onLevel(*r);
            }
            if (player.levels_started() != shown && s.played < config.levels) {
                shown = player.levels_started();
                report.progress(shown, config.levels);
            }
            if (after_frame) after_frame();
            if (!player.stuck().empty()) {
                if (s.played < config.levels) s.stopped = player.stuck();
                break;
            }
            if (const int signal = caught_signal(); signal != 0 && s.played < config.levels) {
                s.interrupted = signal;
                s.stopped = std::string("interrupted by ") + signal_name(signal);
                break;
            }
        }
    }
    // Stopped by a signal, the game saves what leaving the app saves, as a person
    // who puts the phone away mid-level would have it.
    if (s.interrupted) plat::close_like_a_pause(engine);
    s.savedCash = DataConstants::UserCash();
    s.savedLevel = DataConstants::LevelCalculation();
    s.ads = ads_seen_so_far(engine) - adsBefore;
    s.gameSeconds = engine.time().game_time() - gameStart;
    s.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    engine.quit();
    s.saveFailed = engine.prefs().save_failed();  // after the quit's own save
    outcome.errors = logged.errors();
    s.warnings = report.warnings();
    s.errors = report.errors();
    report.summary(s);
    return outcome;
}

}  // namespace app
