#pragma once
// The app on a desktop, leaving the screen and coming back as a phone app does.
//
// Minimising the window is leaving the app: the pause is delivered in one more
// frame of no length, then no frames run. Restoring it is coming back: the time
// spent away passes with the app paused (real time moves on, game time does
// not), and the resume is delivered with the next frame.
//
// Closing the window is leaving the app and then stopping it: the pause is
// delivered, so every component saves what it saves on a pause, and then the
// engine quits, running every disable and destroy hook.
namespace plat {

class Engine;

class AppPresence {
public:
    explicit AppPresence(Engine& engine) : engine_(engine) {}

    // The window's state at `now` (seconds of a steady clock). Frames should run only while not away.
    void set_away(bool away, double now);
    bool away() const { return away_; }

private:
    Engine& engine_;
    bool away_ = false;
    double left_at_ = 0;
};

void close_like_a_pause(Engine& engine);

}  // namespace plat
