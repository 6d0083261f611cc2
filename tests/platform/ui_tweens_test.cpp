// Widget tweens: fades, fills and anchored moves in game time.
#include "platform/ui/ui_tweens.h"

#include <gtest/gtest.h>

#include "platform/testing/harness.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widget_group.h"
#include "tests/support/scene_fixture.h"

namespace {

using plat::Engine;
using plat::Object;

// Filled by the installer when the scene is built, so the pointers are null before boot, and the
// Hud must outlive the harness that refers to it.
struct Hud {
    plat::WidgetGroup* group = nullptr;
    plat::Image* fill = nullptr;
    plat::UiRect* progress = nullptr;
};

plat::testing::Harness::Install hud_scene(Hud& hud) {
    return testsupport::scene_of([&hud](Engine& e) {
        Object& canvas = e.create_object("Canvas");
        canvas.add<plat::Canvas>().sync();
        Object& panel = e.create_object("hud", &canvas);
        hud.group = &panel.add<plat::WidgetGroup>();
        // The bar hangs under the panel, so destroying the group's object takes the progress and
        // fill widgets with it.
        Object& bar = e.create_object("bar", &panel);
        hud.progress = &bar.add<plat::UiRect>();
        hud.progress->set_anchored_position({-470, 0});
        hud.fill = &bar.add<plat::Image>("fill");
    });
}

plat::testing::HarnessOptions tenth_steps() {
    plat::testing::HarnessOptions o;
    // With 0.1 s a step, a 0.4 s tween takes 4 steps and is halfway after 2.
    o.real_dt = 0.1;
    return o;
}

TEST(UiTweens, FadeFillAndAnchoredMoveRunInGameTime) {
    Hud hud;
    plat::testing::Harness h(hud_scene(hud), tenth_steps());
    h.boot();
    bool faded = false;
    plat::tween_alpha(*hud.group, 0.0f, 0.4).linear().on_complete([&] { faded = true; });
    plat::tween_fill(*hud.fill, 0.25f, 0.4).linear();
    // This runs on the same image as the fill tween. They change different properties, so both
    // reach their own halfway value.
    plat::tween_alpha(*hud.fill, 0.5f, 0.4).linear();
    plat::tween_anchored_x(*hud.progress, 0.0f, 0.4).linear();
    h.steps(2);
    EXPECT_NEAR(hud.group->alpha, 0.5f, 1e-4);
    EXPECT_NEAR(hud.fill->fill_amount(), 0.625f, 1e-4);
    EXPECT_NEAR(hud.fill->alpha(), 0.75f, 1e-4);
    EXPECT_NEAR(hud.progress->anchored_x(), -235.0f, 1e-3);
    // 540 is the middle of the 1080 pixel wide screen, from which the anchored x is measured.
    EXPECT_NEAR(hud.progress->world_position().x, 540.0f - 235.0f, 1e-3);  // layout and tween agree

    h.engine().time().set_time_scale(0);
    // In real time these 3 steps would have finished the 0.4 s tweens. In game time they add
    // nothing, so the 2 steps after the scale returns to 1 are exactly what is left.
    h.steps(3);
    EXPECT_NEAR(hud.group->alpha, 0.5f, 1e-4);
    h.engine().time().set_time_scale(1);
    h.steps(2);
    EXPECT_TRUE(faded);
    EXPECT_FLOAT_EQ(hud.group->alpha, 0.0f);
    EXPECT_FLOAT_EQ(hud.progress->anchored_x(), 0.0f);
    // The x tween must leave y alone.
    EXPECT_FLOAT_EQ(hud.progress->anchored_y(), 0.0f);
}

TEST(UiTweens, AnchoredMovesDieWithTheirObjectAndStopWhenItsTweensAreKilled) {
    Hud hud;
    plat::testing::Harness h(hud_scene(hud), tenth_steps());
    h.boot();
    bool done = false;
    plat::tween_anchored_position(*hud.progress, {100, 50}, 1.0).on_complete([&] { done = true; });
    h.steps(2);
    // The tween was started through the widget, but a kill by its object has to find it as well.
    h.engine().service<plat::Tweens>().kill(hud.progress->object());
    plat::Vec2 at = hud.progress->anchored_position();
    h.steps(2);
    EXPECT_EQ(hud.progress->anchored_position(), at);

    plat::tween_anchored_position(*hud.progress, {100, 50}, 1.0).on_complete([&] { done = true; });
    plat::tween_alpha(*hud.group, 0.0f, 1.0).on_complete([&] { done = true; });
    h.steps(1);
    h.engine().destroy(hud.group->object());
    // 20 steps are 2 s, twice the duration, so a tween that outlived its object would have
    // completed or logged an error by now. The flag also covers the tween killed earlier.
    h.steps(20);
    EXPECT_FALSE(done);
    EXPECT_TRUE(h.log().texts(plat::LogLevel::Error).empty());
}

}  // namespace
