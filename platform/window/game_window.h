#pragma once
// The game in a desktop window: SDL for the window, input and sound, OpenGL 3.3
// core for the picture. The window keeps the game screen's portrait aspect
// (bars fill the rest when it is resized), and it maps mouse and touch input to
// screen pixels for the pointer service: a press goes to the button under it
// and a drag steers. While a full-screen ad's stand-in is up it takes every
// press. Minimising the window pauses the app, as leaving it does on a phone.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/letterbox.h"

namespace plat {

class Engine;
struct DrawnText;
struct FramePicture;
class Object;

class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title = "Milestones";
    int preferred_height = 960;  // window pixels, shrunk to fit the desktop
    bool vsync = true;
    bool sound = true;
    // The icon the desktop shows for the window: icon_size² RGBA pixels, rows
    // from the top. None when empty.
    int icon_size = 0;
    std::vector<std::uint8_t> icon_rgba;
};

enum class MouseAction { Press, Move, Release };

class GameWindow {
public:
    // Opens the window with its context; throws WindowError with the reason when it cannot.
    GameWindow(Engine& engine, const WindowOptions& options);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Handles the window's events since the last call. False once the player has closed it.
    bool handle_events();
    bool minimised() const { return minimised_; }

    // Draws the game as it stands and shows it.
    void present();
    // Draws without showing (for a screenshot of exactly this state).
    void draw();
    void show();
    // Waits for the picture to be finished (to time a frame honestly).
    void finish();
    // Tops up the sound device; silent while minimised.
    void feed_sound();
    void set_sound_paused(bool paused);
    bool has_sound() const;
    long long sound_frames_written() const;

    // Draws `only` and what it holds, alone over a flat colour, and reads the
    // picture back (to see how a figure changed); the next draw is whole again.
    FramePicture picture_of(const Object& only);

    // Every text the last frame drew, with what drew it, in drawing order.
    std::vector<DrawnText> drawn_texts() const;

    // The picture last drawn, as a PNG. False, with the reason, when it cannot be written.
    bool save_screenshot(const std::filesystem::path& file, std::string& problem);

    // Where the game's screen sits in the window (window pixels, for input).
    Letterbox input_letterbox() const;
    // A mouse event, or a touch of one finger, as the window system would deliver
    // it (window pixels from the top left).
    void push_mouse(MouseAction action, Vec2 window_px);
    void push_touch(MouseAction action, Vec2 window_px);
    // The window system's quit, as when the player closes the window.
    void push_close();
    void size(int& width, int& height) const;

private:
    struct Backend;
    void pointer_event(MouseAction action, Vec2 window_px);

    Engine& engine_;
    std::unique_ptr<Backend> backend_;
    bool minimised_ = false;
    bool closed_ = false;
    bool press_taken_by_ads_ = false;
    bool keeps_awake_ = false;
    long long touch_finger_ = -1;
};

}  // namespace plat
