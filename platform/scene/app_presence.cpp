/*
 * Translates changes of the window's state into engine pauses and resumes.
 */
#include "platform/scene/app_presence.h"

#include "platform/scene/engine.h"

namespace plat {

void AppPresence::set_away(bool away, double now) {
    // Repeated reports of the same state are ignored, so each change posts one event and the
    // leaving time stays put.
    if (away == away_) return;
    away_ = away;
    if (away) {
        engine_.post_app_pause(true);
        engine_.frame(0);
        left_at_ = now;
    } else {
        engine_.advance_real_time(now - left_at_);
        engine_.post_app_pause(false);
    }
}

void close_like_a_pause(Engine& engine) {
    if (engine.has_quit()) return;
    engine.post_app_pause(true);
    engine.frame(0);
    engine.quit();
}

}  // namespace plat
