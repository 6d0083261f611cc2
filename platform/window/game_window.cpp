/*
 * Opens an SDL window with an OpenGL context, turns its events into pointer calls for the engine,
 * and draws the engine's state into it. Each pass of a game loop calls handle_events(), which
 * drains SDL's queue through pointer_event(), and then draw() and show(), or present() for both.
 * Input is measured in window units and drawing in drawable pixels, so each path works out its own
 * letterbox from the matching size. The scene view and the two UI batches live in Backend and are
 * refilled on each draw. The pushed events go through SDL's queue too, so they take effect at the
 * next handle_events().
 */
#include "platform/window/game_window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "platform/audio/audio_service.h"
#include "platform/camera/camera.h"
#include "platform/device/device.h"
#include "platform/input/pointer.h"
#include "platform/render/ad_overlay.h"
#include "platform/render/scene_view.h"
#include "platform/render/ui_view.h"
#include "platform/scene/engine.h"
#include "platform/sdk/ad_screen.h"
#include "platform/window/font_atlas.h"
#include "platform/window/gl.h"
#include "platform/window/scene_renderer.h"
#include "platform/window/screenshot.h"
#include "platform/window/sound_output.h"
#include "platform/window/ui_batch.h"
#include "platform/window/ui_renderer.h"

namespace plat {

// The renderers are optional because they need a current context, which exists only partway
// through the window's constructor. The atlas is declared before the two batches because they are
// constructed from it.
struct GameWindow::Backend {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::optional<SceneRenderer> scene;
    std::optional<UiRenderer> ui;
    FontAtlas atlas;
    UiBatch widgets{atlas}, ads{atlas};
    SceneView scene_view;
    UiView ui_view;
    std::optional<SoundOutput> sound;
    bool sound_paused = false;

    // The renderers go first because deleting GL objects needs the context, and the context goes
    // before the window it belongs to. This also runs when GameWindow's constructor throws, since
    // backend_ is a finished member by then; the null checks cover a setup that stopped halfway.
    ~Backend() {
        scene.reset();
        ui.reset();
        sound.reset();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

namespace {

// Read from the device service on every call, so a change of the game's screen size reaches the
// next letterbox without any copy to refresh.
Vec2 screen_size(Engine& engine) {
    const ScreenInfo s = engine.service<Device>().screen();
    return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

}  // namespace

// Failures of video, window, context or renderers throw WindowError, while missing fonts, icons or
// sound only log a warning and the game runs on.
GameWindow::GameWindow(Engine& engine, const WindowOptions& options) : engine_(engine), backend_(new Backend) {
    // Touches are handled as touches; neither kind is turned into the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw WindowError(std::string("no video: ") + SDL_GetError());
    // Without a display SDL falls back to drawing off screen, where nobody would
    // see the game: only a desktop's own window system will do, unless one was
    // named in SDL_VIDEODRIVER.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // An empty SDL_VIDEODRIVER counts as unset. With it unset, a driver called "offscreen" is
    // refused here; with SDL_VIDEODRIVER=offscreen the same driver is accepted.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if ((!asked || !*asked) && driver != "x11" && driver != "wayland") {
        throw WindowError("only SDL's \"" + driver +
                          "\" video driver started: there is no display to show a window on");
    }
    // SDL reads these attributes while creating the window and the context, so they have to be set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const Vec2 screen = screen_size(engine);
    int max_w = 4096, max_h = 4096;
    // The margins leave room for the frame and title bar: a usable area of 1920x1080 allows at
    // most 1824x972. If the display cannot be asked, the 4096 limits stand.
    if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        max_w = usable.w * 95 / 100;
        max_h = usable.h * 90 / 100;
    }
    int w = 0, h = 0;
    fitting_window_size(static_cast<int>(screen.x), static_cast<int>(screen.y), options.preferred_height, max_w, max_h,
                        w, h);
    Backend& p = *backend_;
    p.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!p.window) throw WindowError(std::string("no window: ") + SDL_GetError());
    const auto n = static_cast<std::size_t>(options.icon_size);
    // The buffer must hold exactly four bytes a pixel, 16384 for a size of 64. Any other length
    // skips the icon, so SDL does not read past the end of the vector.
    if (n > 0 && options.icon_rgba.size() == n * n * 4) {
        // SDL copies the pixels it keeps: the surface is only the way in.
        SDL_Surface* icon =
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(options.icon_rgba.data()), options.icon_size,
                                               options.icon_size, 32, options.icon_size * 4, SDL_PIXELFORMAT_RGBA32);
        if (icon) {
            SDL_SetWindowIcon(p.window, icon);
            SDL_FreeSurface(icon);
        }
    }
    p.context = SDL_GL_CreateContext(p.window);
    if (!p.context) throw WindowError(std::string("no OpenGL 3.3 context: ") + SDL_GetError());
    // Applies to the current context, which SDL_GL_CreateContext has just made current.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    SDL_EnableScreenSaver();  // until the game asks for the screen to stay awake
    try {
        // Both are built here, after the context. What they throw is rethrown as WindowError, so a
        // caller has one type to catch.
        p.scene.emplace();
        p.ui.emplace();
    } catch (const std::exception& e) {
        throw WindowError(e.what());
    }
    std::string problem;
    if (!p.atlas.load(FontAtlas::candidate_fonts(), problem))
        engine.log().warning("No font for the interface's texts (" + problem + "); texts are not drawn");
    if (!p.atlas.load_icons(FontAtlas::candidate_icon_fonts(), problem))
        engine.log().warning("No icon font (" + problem + "); icons are drawn without their glyphs");
    if (options.sound) {
        p.sound.emplace();
        // A device that did not open is dropped again, so an engaged `sound` means a working one:
        // has_sound() and feed_sound() test nothing more.
        if (!p.sound->ready()) {
            engine.log().warning("No sound device (" + p.sound->problem() + "); the game plays silently");
            p.sound.reset();
        }
    }
    engine.log().info(std::string("Window ") + std::to_string(w) + "x" + std::to_string(h) + " on " +
                      reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

// Defined here because unique_ptr needs the complete Backend to delete it, and the header only
// declares it.
GameWindow::~GameWindow() = default;

void GameWindow::size(int& width, int& height) const { SDL_GetWindowSize(backend_->window, &width, &height); }

// Uses the window's size and not the drawable's, because SDL reports the mouse in window units; on
// a high-density display the two differ.
Letterbox GameWindow::input_letterbox() const {
    int w = 0, h = 0;
    size(w, h);
    const Vec2 s = screen_size(engine_);
    return fit_letterbox(w, h, static_cast<int>(s.x), static_cast<int>(s.y));
}

// A press on the bars is dropped, but moves and releases are accepted anywhere, so a drag that
// leaves the game's screen still steers and still ends.
void GameWindow::pointer_event(MouseAction action, Vec2 window_px) {
    const Letterbox box = input_letterbox();
    const Vec2 s = screen_size(engine_);
    Vec2 p = box.to_screen(window_px);
    // A drag beyond the edge holds at the edge: x = -35 becomes 0.
    p = {std::clamp(p.x, 0.0f, s.x), std::clamp(p.y, 0.0f, s.y)};
    auto& pointer = engine_.service<Pointer>();
    switch (action) {
        case MouseAction::Press:
            if (!box.inside(window_px)) return;
            // The panels get the press first, and a press they do not take is still swallowed
            // while an ad covers the screen. The result is kept until the release, so the rest of
            // that gesture stays away from the game even if the press closed the ad.
            press_taken_by_ads_ = press_ad_panels(engine_, p) ||
                                  (engine_.has_service<sdk::AdScreen>() && engine_.service<sdk::AdScreen>().covered());
            if (!press_taken_by_ads_) pointer.press(p);
            break;
        case MouseAction::Move:
            if (!press_taken_by_ads_ && pointer.is_down()) pointer.move_to(p);
            break;
        case MouseAction::Release:
            // The flag is tested before it is cleared; the other way round, the release of a press
            // on an ad would reach the game.
            if (!press_taken_by_ads_) pointer.release(p);
            press_taken_by_ads_ = false;
            break;
    }
}

bool GameWindow::handle_events() {
    // The game asks the device to keep the screen awake (while ads may show): so does the desktop.
    const bool awake = engine_.service<Device>().sleep_never();
    // SDL is called only when the wish changes, not on every frame. keeps_awake_ starts false,
    // matching the screen saver enabled in the constructor.
    if (awake != keeps_awake_) {
        keeps_awake_ = awake;
        awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: closed_ = true; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) minimised_ = true;
                if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
                    minimised_ = false;
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Mouse events that SDL makes out of touches are skipped, because the finger cases
                // below handle the touch itself and it would otherwise count twice.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                pointer_event(e.type == SDL_MOUSEBUTTONDOWN ? MouseAction::Press : MouseAction::Release,
                              {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
                break;
            case SDL_MOUSEMOTION:
                // Motion without the left button held is hovering, which has no counterpart on a
                // touch screen.
                if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) break;
                pointer_event(MouseAction::Move, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // One finger steers and presses; the others are ignored.
                if (e.type == SDL_FINGERDOWN && touch_finger_ < 0) touch_finger_ = e.tfinger.fingerId;
                // If finger 1 lifts while finger 2 stays down, touch_finger_ returns to -1 and
                // finger 2 remains ignored: only a new touch can take over.
                if (e.tfinger.fingerId != touch_finger_) break;
                int w = 0, h = 0;
                size(w, h);
                // SDL gives finger positions as fractions of the window: 0.5 across a window 540
                // wide is 270.
                const Vec2 at{e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h)};
                const MouseAction a = e.type == SDL_FINGERDOWN ? MouseAction::Press
                                      : e.type == SDL_FINGERUP ? MouseAction::Release
                                                               : MouseAction::Move;
                pointer_event(a, at);
                if (a == MouseAction::Release) touch_finger_ = -1;
                break;
            }
            default: break;
        }
    }
    return !closed_;
}

// Fills in just what handle_events() checks. The zeroed `which` is not SDL_TOUCH_MOUSEID, and a
// move carries the left button's mask, without which it would be dropped as hovering. Positions
// lose their fraction: 10.7 becomes 10.
void GameWindow::push_mouse(MouseAction action, Vec2 window_px) {
    SDL_Event e{};
    const int x = static_cast<int>(window_px.x), y = static_cast<int>(window_px.y);
    if (action == MouseAction::Move) {
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(backend_->window);
        e.motion.state = SDL_BUTTON_LMASK;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.type = action == MouseAction::Press ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = SDL_GetWindowID(backend_->window);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = action == MouseAction::Press ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

void GameWindow::push_close() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

// Divides by the window's size because handle_events() multiplies by it again: 270 of 540 travels
// as 0.5. The finger's id is the same each time, so press, move and release join into one gesture.
void GameWindow::push_touch(MouseAction action, Vec2 window_px) {
    SDL_Event e{};
    e.type = action == MouseAction::Press     ? SDL_FINGERDOWN
             : action == MouseAction::Release ? SDL_FINGERUP
                                              : SDL_FINGERMOTION;
    int w = 0, h = 0;
    size(w, h);
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 1;
    e.tfinger.x = window_px.x / static_cast<float>(std::max(1, w));
    e.tfinger.y = window_px.y / static_cast<float>(std::max(1, h));
    e.tfinger.windowID = SDL_GetWindowID(backend_->window);
    SDL_PushEvent(&e);
}

void GameWindow::draw() {
    Backend& p = *backend_;
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(p.window, &dw, &dh);
    const Vec2 screen = screen_size(engine_);
    const Letterbox box = fit_letterbox(dw, dh, static_cast<int>(screen.x), static_cast<int>(screen.y));
    glViewport(0, 0, dw, dh);
    // glClear obeys the scissor but not the viewport. It is off here so that the bars are cleared
    // too, and set to the letterbox below so that the second clear leaves them alone.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.05f, 0.05f, 0.07f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(box.x, box.y, box.width, box.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.width, box.height);
    // Without a camera, the sky's horizon colour (with one, the sky is drawn first).
    const Color sky = Sky{}.horizon;
    glClearColor(sky.r, sky.g, sky.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // The batch is emptied here and not after drawing, so drawn_texts() can still read the last
    // frame. Captions are added before the widgets and so come first in drawing order.
    p.widgets.clear();
    p.widgets.set_zoom(box.zoom());
    if (const Camera* camera = Camera::main(engine_)) {
        collect_scene(engine_, *camera, p.scene_view);
        p.scene->draw(p.scene_view, camera->far_clip);
        add_captions(p.widgets, p.scene_view, *camera, screen);
    }
    collect_ui(engine_, p.ui_view);
    add_widgets(p.widgets, p.ui_view);
    // The canvases stay inside the safe area.
    const Rect safe = p.ui_view.safe_area;
    // Converts the safe area from screen to drawable pixels. With a zoom of 0.5 and box.y = 20, a
    // safe area starting at y = 60 gives a scissor starting at 20 + 30 = 50.
    glScissor(box.x + static_cast<int>(safe.min.x * box.zoom()), box.y + static_cast<int>(safe.min.y * box.zoom()),
              static_cast<int>(safe.size().x * box.zoom()), static_cast<int>(safe.size().y * box.zoom()));
    p.ui->draw(p.widgets, p.atlas, screen, box.zoom());

    // Opened to the whole game screen again, since ads may also cover the strips outside the safe
    // area.
    glScissor(box.x, box.y, box.width, box.height);
    p.ads.clear();
    p.ads.set_zoom(box.zoom());
    if (engine_.has_service<sdk::AdScreen>())
        add_ad_panels(p.ads, ad_panels(engine_.service<sdk::AdScreen>(), screen, engine_.time().real_time()), screen);
    p.ui->draw(p.ads, p.atlas, screen, box.zoom());
    glDisable(GL_SCISSOR_TEST);
}

// Draws over the back buffer without showing it and leaves the UI batches untouched, so
// drawn_texts() still describes the last full frame. Without a main camera the picture is plain
// black.
FramePicture GameWindow::picture_of(const Object& only) {
    Backend& p = *backend_;
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(p.window, &dw, &dh);
    const Vec2 screen = screen_size(engine_);
    const Letterbox box = fit_letterbox(dw, dh, static_cast<int>(screen.x), static_cast<int>(screen.y));
    glViewport(box.x, box.y, box.width, box.height);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (const Camera* camera = Camera::main(engine_)) {
        collect_scene(engine_, *camera, p.scene_view, &only);
        // The last argument leaves out the sky, which would otherwise replace the flat background.
        p.scene->draw(p.scene_view, camera->far_clip, false);
    }
    return read_framebuffer(dw, dh);
}

// After a swap OpenGL leaves the back buffer's contents undefined, so a frame is read back between
// draw() and this call.
void GameWindow::show() { SDL_GL_SwapWindow(backend_->window); }

void GameWindow::present() {
    draw();
    show();
}

void GameWindow::finish() { glFinish(); }

// While paused, the audio service is not asked for anything.
void GameWindow::feed_sound() {
    if (backend_->sound && !backend_->sound_paused) backend_->sound->feed(engine_.service<AudioService>());
}

// The flag is kept even without a device. handle_events() only records that the window is
// minimised; pausing the sound then is left to the caller.
void GameWindow::set_sound_paused(bool paused) {
    backend_->sound_paused = paused;
    if (backend_->sound) backend_->sound->set_paused(paused);
}

// Returns a copy, the widgets' texts before the ads', because draw() paints the ads on top.
std::vector<DrawnText> GameWindow::drawn_texts() const {
    std::vector<DrawnText> all = backend_->widgets.texts();
    all.insert(all.end(), backend_->ads.texts().begin(), backend_->ads.texts().end());
    return all;
}

bool GameWindow::has_sound() const { return backend_->sound.has_value(); }
long long GameWindow::sound_frames_written() const { return backend_->sound ? backend_->sound->frames_written() : 0; }

// The picture has the drawable's size, bars included, which on a high-density display is larger
// than what size() reports.
bool GameWindow::save_screenshot(const std::filesystem::path& file, std::string& problem) {
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(backend_->window, &dw, &dh);
    return save_framebuffer_png(dw, dh, file, problem);
}

}  // namespace plat
