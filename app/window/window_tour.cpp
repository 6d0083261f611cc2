// The scripted visit of the game in a window (see app/window_play.h). A small
// state machine, moved on after every frame: it waits for each screen, takes
// its picture, and presses what a player would press there, with mouse events
// at the button's place in the window, so the picture, the hit test and the
// input path are the ones a player meets.
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/data_folder.h"
#include "app/launch.h"
#include "app/window/drawn_texts.h"
#include "app/window/figure_change.h"
#include "app/window/window_play.h"
#include "content/install.h"
#include "content/run/heroine_look.h"
#include "content/ui/button_driver.h"
#include "content/ui/button_names.h"
#include "gameplay/MovementController.h"
#include "platform/input/drag_steer.h"
#include "platform/prefs/pref_store.h"
#include "platform/render/frame_times.h"
#include "platform/scene/engine.h"
#include "platform/sdk/ad_screen.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_rect.h"
#include "platform/window/game_window.h"
#include "platform/window/screenshot.h"
#include "platform/window/ui_batch.h"
#include "platform/window/window_loop.h"

namespace app {
namespace {

using content::ui::Screen;
namespace buttons = content::ui::buttons;

constexpr double kStep = 1.0 / 60;
constexpr float kDragScreenPixels = 288;  // a thumb's width on the phone's screen
constexpr double kStepTimeout = 60;       // game seconds any one step may wait

struct Step {
    const char* what;
    // Runs every frame until it returns true.
    std::function<bool()> done;
};

// The heroine's picture, drawn alone, across the first gate that changes her
// garment: it must change clearly more than it does over a step of the run.
class GarmentWatch {
public:
    static constexpr double kSettle = 0.3;  // game seconds after the change, and between the two calm pictures

    void watch(plat::GameWindow& window, const plat::Object& heroine, double now);
    bool seen() const { return done_; }
    // What it saw, for the tour's output; empty until the change was seen.
    std::string verdict(bool& passed) const;

private:
    static std::string dress_of(const plat::Object& heroine);

    bool started_ = false, done_ = false;
    std::string dress_, from_, to_;
    plat::FramePicture last_, before_, calm_first_;
    double calm_at_ = -1, calm_change_ = -1, changed_at_ = -1, change_ = 0;
};

std::string GarmentWatch::dress_of(const plat::Object& heroine) {
    std::string out;
    for (const std::string& name : content::run::look_of(heroine).of("dress")) out += (out.empty() ? "" : " + ") + name;
    return out.empty() ? "none" : out;
}

void GarmentWatch::watch(plat::GameWindow& window, const plat::Object& heroine, double now) {
    if (done_) return;
    const std::string dress = dress_of(heroine);
    if (!started_) {
        started_ = true;
        dress_ = dress;
    }
    if (changed_at_ >= 0) {
        if (now - changed_at_ < kSettle) return;
        change_ = figure_change(before_, window.picture_of(heroine));
        done_ = true;
        return;
    }
    if (dress != dress_ && !last_.rgb.empty()) {
        before_ = std::move(last_);
        from_ = dress_;
        to_ = dress;
        changed_at_ = now;
        return;
    }
    dress_ = dress;
    last_ = window.picture_of(heroine);
    // Two calm pictures a settle apart: how much a step of the run alone changes her.
    if (calm_at_ < 0) {
        calm_first_ = last_;
        calm_at_ = now;
    } else if (calm_change_ < 0 && now - calm_at_ >= kSettle) {
        calm_change_ = figure_change(calm_first_, last_);
    }
}

std::string GarmentWatch::verdict(bool& passed) const {
    passed = false;
    if (!done_) return {};
    const double calm = std::max(calm_change_, 0.0);
    passed = change_ >= std::max(0.15, 2 * calm);
    char line[300];
    std::snprintf(line, sizeof line,
                  "the garment gate changed her from %s to %s: %.0f%% of her picture changed (%.0f%% over a step "
                  "without a gate)",
                  from_.c_str(), to_.c_str(), change_ * 100, calm * 100);
    return line;
}

class Tour {
public:
    Tour(plat::Engine& engine, plat::GameWindow& window, std::filesystem::path dir)
        : engine_(engine), window_(window), driver_(engine), dir_(std::move(dir)) {}

    std::vector<Step> steps();
    bool after_frame(const plat::FrameTimes::Sample* drawn);
    bool finished() const { return next_ == steps_.size(); }
    const std::string& failure() const { return failure_; }
    const plat::FrameTimes& run_times() const { return run_times_; }
    const std::vector<PictureTexts>& texts() const { return texts_; }
    const GarmentWatch& garment() const { return garment_; }
    void start() { steps_ = steps(); }

private:
    // The screen has been `screen` for `seconds` of game time.
    bool settled(Screen screen, double seconds);
    bool shoot(const char* name);
    // Clicks the centre of the named button: false while it cannot be pressed or an ad covers it.
    bool click(const char* name);
    // Drags a thumb's width to the right over a few frames on the touch screen, as a player steers; true once released.
    bool drag_right();
    // The x of what a drag steers (the heroine), or nothing when there is none.
    std::optional<float> steered_x() const;
    void release_pending();

    plat::Engine& engine_;
    plat::GameWindow& window_;
    content::ui::ButtonDriver driver_;
    std::filesystem::path dir_;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    double step_started_ = 0;
    Screen seen_ = Screen::None;
    double seen_since_ = 0;
    bool release_next_ = false;
    plat::Vec2 pressed_at_;
    double run_started_ = -1;
    int drag_frame_ = -1;
    plat::Vec2 drag_at_;
    float x_before_drag_ = 0;
    plat::FrameTimes run_times_;
    std::vector<PictureTexts> texts_;
    GarmentWatch garment_;
    std::string failure_;
};

bool Tour::settled(Screen screen, double seconds) {
    return seen_ == screen && engine_.time().real_time() - seen_since_ >= seconds;
}

bool Tour::shoot(const char* name) {
    window_.draw();
    std::string problem;
    const auto file = dir_ / name;
    if (!window_.save_screenshot(file, problem)) {
        failure_ = problem;
        return false;
    }
    std::printf("screenshot %s\n", file.c_str());
    // What it shows a player to read: the game's own texts only, never a name from the code.
    texts_.push_back({name, window_.drawn_texts()});
    const auto names = code_names(engine_);
    for (const std::string& text : code_names_drawn(texts_.back(), names))
        failure_ += (failure_.empty() ? "" : "; ") + std::string(name) + " shows the code name \"" + text + "\"";
    const auto screen_width = static_cast<float>(window_.input_letterbox().screen_width);
    for (const std::string& text : texts_too_small(texts_.back(), screen_width))
        failure_ += (failure_.empty() ? "" : "; ") + std::string(name) + " shows \"" + text + "\" under " +
                    std::to_string(static_cast<int>(kSmallestText)) + " px";
    return failure_.empty();
}

bool Tour::click(const char* name) {
    // An ad's stand-in over the game takes every press: a player waits for it to close.
    if (engine_.service<plat::sdk::AdScreen>().covered() || !driver_.pressable(name)) return false;
    plat::Button* b = driver_.find(name);
    const plat::Object& o = b->object();
    const auto* r = o.get<plat::UiRect>();
    plat::Vec3 centre = r ? o.transform_point({r->rect().min.x + r->rect().size().x * 0.5f,
                                               r->rect().min.y + r->rect().size().y * 0.5f, 0})
                          : o.position();
    pressed_at_ = window_.input_letterbox().to_window({centre.x, centre.y});
    window_.push_mouse(plat::MouseAction::Press, pressed_at_);
    release_next_ = true;
    return true;
}

std::vector<Step> Tour::steps() {
    return {
        {"the main menu", [this] { return settled(Screen::MainMenu, 1.0) && shoot("1-main-menu.png"); }},
        {"the play button", [this] { return click(buttons::Play); }},
        {"a run with gates ahead",
         [this] {
             if (seen_ != Screen::Run) return false;
             if (run_started_ < 0) run_started_ = engine_.time().game_time();
             return engine_.time().game_time() - run_started_ >= 3.0 && shoot("2-run.png");
         }},
        {"a drag to the right", [this] { return drag_right(); }},
        {"the heroine steered by the drag",
         [this] {
             // 288 screen pixels: 1.7 units at the heroine's sensitivity.
             const float moved = steered_x().value_or(0) - x_before_drag_;
             if (moved > 1.0f) {
                 std::printf("a touch drag of %.0f window pixels steered the heroine %.2f units to the right\n",
                             kDragScreenPixels * window_.input_letterbox().zoom(), moved);
                 return true;
             }
             if (engine_.time().real_time() - step_started_ > 0.5)
                 failure_ = "a drag of " + std::to_string(static_cast<int>(kDragScreenPixels)) +
                            " screen pixels moved the heroine by " + std::to_string(moved) + " only";
             return false;
         }},
        {"the win panel", [this] { return settled(Screen::WinPanel, 1.5) && shoot("3-win-panel.png"); }},
        {"the reward by ad", [this] { return click(buttons::AdCash); }},
        {"the rewarded ad's stand-in or the next main menu",
         [this] {
             if (engine_.service<plat::sdk::AdScreen>().covered()) return shoot("4-rewarded-ad.png");
             if (seen_ != Screen::MainMenu) return false;
             std::printf("no rewarded ad came; the reward was paid without one\n");
             return true;
         }},
        {"the next main menu", [this] { return settled(Screen::MainMenu, 1.0); }},
        {"an upgrade card", [this] { return click(buttons::HealthCardCash); }},
        {"the upgrade bought",
         [this] { return engine_.time().real_time() - step_started_ >= 1.0 && shoot("5-upgrade.png"); }},
        // As a player closes it: the window system's quit, then what a pause saves is saved.
        {"closing the window",
         [this] {
             window_.push_close();
             return true;
         }},
    };
}

std::optional<float> Tour::steered_x() const {
    for (plat::Component* c : engine_.components())
        if (auto* steer = dynamic_cast<plat::DragSteer*>(c); steer && steer->is_active_and_enabled()) {
            const plat::Object* o = steer->target ? steer->target.get() : &steer->object();
            return o->local_position().x;
        }
    return std::nullopt;
}

bool Tour::drag_right() {
    // The same share of the game's screen whatever the window's size, so that the
    // run, and every picture after it, is the same on any desktop.
    constexpr int kFrames = 12;
    const float step = kDragScreenPixels / kFrames * window_.input_letterbox().zoom();  // window pixels a frame
    if (drag_frame_ < 0) {
        x_before_drag_ = steered_x().value_or(0);
        const plat::Letterbox box = window_.input_letterbox();
        drag_at_ =
            box.to_window({static_cast<float>(box.screen_width) * 0.4f, static_cast<float>(box.screen_height) * 0.3f});
        window_.push_touch(plat::MouseAction::Press, drag_at_);
        drag_frame_ = 0;
        return false;
    }
    drag_at_.x += step;
    window_.push_touch(++drag_frame_ < kFrames ? plat::MouseAction::Move : plat::MouseAction::Release, drag_at_);
    return drag_frame_ >= kFrames;
}

void Tour::release_pending() {
    if (!release_next_) return;
    window_.push_mouse(plat::MouseAction::Release, pressed_at_);
    release_next_ = false;
}

bool Tour::after_frame(const plat::FrameTimes::Sample* drawn) {
    release_pending();
    const Screen now = driver_.screen();
    if (now != seen_) {
        seen_ = now;
        seen_since_ = engine_.time().real_time();
    }
    if (drawn && seen_ == Screen::Run && run_started_ >= 0) {
        run_times_.add(*drawn);
        if (const auto* runner = MovementController::Instance().get())
            garment_.watch(window_, runner->object(), engine_.time().game_time());
    }
    if (!failure_.empty()) return false;
    if (finished()) return true;  // the window's close is on its way
    if (engine_.time().real_time() - step_started_ > kStepTimeout) {
        failure_ = std::string("gave up waiting for ") + steps_[next_].what + " (the screen is the " +
                   content::ui::screen_name(seen_) + ")";
        return false;
    }
    if (steps_[next_].done()) {
        ++next_;
        step_started_ = engine_.time().real_time();
    }
    return failure_.empty();
}

}  // namespace

int run_window_tour(const Options& options, const std::filesystem::path& dir) {
    const auto scratch = options.data_dir / kWindowTourFolder;
    std::error_code ec;
    std::filesystem::remove_all(scratch, ec);
    if (auto problem = data_folder_problem(scratch); !problem.empty()) {
        std::fprintf(stderr, "milestones: %s\n", problem.c_str());
        return 1;
    }
    plat::EngineConfig cfg = engine_config(options, scratch);
    plat::Engine engine(cfg);
    engine.log().add_sink([](const plat::LogLine& l) {
        if (l.level != plat::LogLevel::Info)
            std::fprintf(stderr, "[%s] %s\n", plat::log_level_name(l.level), l.text.c_str());
    });
    content::install(engine);
    engine.boot(0);
    plat::WindowOptions shown = window_options();
    shown.vsync = false;  // the tour runs as fast as its frames are drawn
    plat::GameWindow window(engine, shown);
    Tour tour(engine, window, dir);
    tour.start();
    plat::LoopOptions loop;
    loop.fixed_step = kStep;
    loop.draw_every = 3;
    loop.after_frame = [&tour](long, const plat::FrameTimes::Sample* drawn) { return tour.after_frame(drawn); };
    plat::run_window_loop(engine, window, loop);
    int w = 0, h = 0;
    window.size(w, h);
    std::printf("running level at %dx%d: %s\n", w, h, tour.run_times().describe().c_str());
    std::string problem;
    if (!write_texts_json(dir / "texts.json", tour.texts(), problem)) {
        std::fprintf(stderr, "milestones: %s\n", problem.c_str());
        return 1;
    }
    std::printf("texts drawn: %s\n", (dir / "texts.json").c_str());
    bool garment_passed = false;
    const std::string garment = tour.garment().verdict(garment_passed);
    if (window.has_sound()) std::printf("sound: %lld frames mixed\n", window.sound_frames_written());
    if (tour.finished()) {
        // The saved game on disk, read afresh: the upgrade bought is there.
        plat::PrefStore saved(scratch / "prefs.json");
        // Stored from 0, shown on the card from 1.
        const int health = saved.get_int("User_Health_Level", 0);
        std::printf("closed the window; the saved game has the health card at level %d and %d cash\n", health + 1,
                    saved.get_int("USER_CASH", 0));
        if (!engine.has_quit() || health < 1) {
            std::fprintf(stderr, "milestones: closing the window did not save the game\n");
            return 1;
        }
    }
    if (!tour.finished()) {
        std::fprintf(stderr, "milestones: the window tour stopped: %s\n",
                     tour.failure().empty() ? "the window was closed" : tour.failure().c_str());
        return 1;
    }
    if (garment.empty()) {
        std::fprintf(stderr, "milestones: no gate changed the heroine's garment during the run\n");
        return 1;
    }
    std::printf("%s\n", garment.c_str());
    if (!garment_passed) {
        std::fprintf(stderr, "milestones: the heroine's picture hardly changed with her garment\n");
        return 1;
    }
    return 0;
}

}  // namespace app
