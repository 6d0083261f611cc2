// The two loading screens on a canvas of their own, drawn over everything: the
// splash screen that covers the first load of the process, and the between-level
// screen that covers every later one with an MREC. Each is a full-screen cover
// with a loading bar that fills from the left.
#include "content/scene/scene_parts.h"
#include "content/ui/bar_fill.h"
#include "monetisation/MrecLoadingScreen.h"
#include "monetisation/SplashScreenManager.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace content::scene {

namespace {

constexpr float kBarWidth = 640;

plat::UiRect& widget(plat::Engine& e, plat::Object& parent, std::string name, plat::Vec2 anchor, plat::Vec2 size,
                     plat::Vec2 at = {}) {
    plat::Object& o = e.create_object(std::move(name), &parent);
    auto& rect = o.add<plat::UiRect>();
    rect.set_anchor(anchor);
    rect.set_size_delta(size);
    rect.set_anchored_position(at);
    return rect;
}

// A full-screen cover with a caption and the bar; returns the bar's fill.
plat::UiRect& cover(plat::Engine& e, plat::Object& screen, const char* caption) {
    auto& rect = screen.add<plat::UiRect>();
    rect.set_anchors({0, 0}, {1, 1});
    rect.set_size_delta({0, 0});
    screen.add<plat::Image>("LoadingCover");
    widget(e, screen, "Logo", {0.5f, 0.6f}, {720, 240}).object().add<plat::Image>("SplashLogo");
    widget(e, screen, "Caption", {0.5f, 0.3f}, {720, 80}).object().add<plat::Text>(caption);
    auto& frame = widget(e, screen, "BarFrame", {0.5f, 0.22f}, {kBarWidth, 36});
    frame.object().add<plat::Image>("LoadingBarFrame");
    // The part the loading screen slides starts one bar's width to the left and
    // slides to 0 as the bar fills; the fill drawn inside the frame follows it.
    auto& slider = widget(e, frame.object(), "BarFill", {0.5f, 0.5f}, {kBarWidth, 36}, {-kBarWidth, 0});
    auto& drawn = widget(e, frame.object(), "Fill", {0.5f, 0.5f}, {kBarWidth - 8, 26})
                      .object()
                      .add<plat::Image>("LoadingBarFill");
    drawn.set_fill_amount(0);
    auto& follow = frame.object().add<ui::SlidingBarFill>();
    follow.slider = plat::Ref<plat::UiRect>(&slider);
    follow.fill = plat::Ref<plat::Image>(&drawn);
    follow.travel = kBarWidth;
    return slider;
}

}  // namespace

void add_loading_screens(plat::Engine& e) {
    plat::Object& canvasObject = e.create_object("LoadingCanvas");
    canvasObject.add<plat::Canvas>().sort_order = 100;

    plat::Object& splashObject = e.create_object("SplashScreen", &canvasObject);
    plat::UiRect& splashFill = cover(e, splashObject, "Loading...");
    auto& splash = splashObject.add<SplashScreenManager>();
    splash.loadingFillRT = &splashFill;
    splash.onSplashScreenEnded.bind(splash, "SplashScreenEndedExample");

    plat::Object& mrecObject = e.create_object("MrecLoadingScreen", &canvasObject);
    plat::UiRect& mrecFill = cover(e, mrecObject, "Next stage of life...");
    auto& screen = mrecObject.add<MrecLoadingScreen>();
    screen.loadingFillRT = &mrecFill;
    screen.showMrec = true;
}

}  // namespace content::scene
