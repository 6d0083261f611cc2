// Pointer presses on buttons and touch-drag steering.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/input/drag_steer.h"
#include "platform/input/pointer.h"
#include "platform/testing/harness.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widget_group.h"
#include "tests/support/scene_fixture.h"

namespace {

using plat::Button;
using plat::Engine;
using plat::Object;
using plat::Vec2;

struct Menu {
    std::vector<std::string> clicks;
    Button* play = nullptr;      // centre of the screen
    Button* settings = nullptr;  // overlaps play's right half, drawn after it
    Object* cover = nullptr;     // a full-screen image, hidden at start
    plat::WidgetGroup* group = nullptr;
};

Button& make_button(Engine& e, Object& parent, const std::string& name, Vec2 pos, Menu& m) {
    Object& o = e.create_object(name, &parent);
    auto& r = o.add<plat::UiRect>();
    r.set_size_delta({200, 100});
    r.set_anchored_position(pos);
    o.add<plat::Image>(name);
    auto& b = o.add<Button>();
    b.on_click.add_listener([&m, name] { m.clicks.push_back(name); });
    return b;
}

plat::testing::Harness::Install menu_scene(Menu& m) {
    return testsupport::scene_of([&m](Engine& e) {
        Object& canvas = e.create_object("Canvas");
        canvas.add<plat::Canvas>().sync();
        Object& panel = e.create_object("menu", &canvas);
        panel.add<plat::UiRect>().set_anchors({0, 0}, {1, 1});
        panel.get<plat::UiRect>()->set_size_delta({0, 0});
        m.group = &panel.add<plat::WidgetGroup>();
        m.play = &make_button(e, panel, "play", {0, 0}, m);
        m.settings = &make_button(e, panel, "settings", {150, 0}, m);
        m.cover = &e.create_object("cover", &canvas);
        auto& r = m.cover->add<plat::UiRect>();
        r.set_anchors({0, 0}, {1, 1});
        r.set_size_delta({0, 0});
        m.cover->add<plat::Image>("dim");
        m.cover->set_active(false);
    });
}

// Screen centre is (540, 960); play spans x 440..640, settings 590..790.
TEST(PointerInput, PressesGoToTheTopmostWidgetInSiblingOrder) {
    Menu m;
    plat::testing::Harness h(menu_scene(m));
    h.boot();
    auto& pointer = h.engine().service<plat::Pointer>();
    pointer.tap({460, 960});
    pointer.tap({620, 960});  // where both overlap: settings is drawn later, on top
    h.steps(1);
    EXPECT_EQ(m.clicks, (std::vector<std::string>{"play", "settings"}));

    m.play->object().set_as_last_sibling();  // now play is on top
    pointer.tap({620, 960});
    pointer.tap({100, 100});  // nothing there
    h.steps(1);
    EXPECT_EQ(m.clicks.back(), "play");
    EXPECT_EQ(m.clicks.size(), 3u);

    m.cover->set_active(true);  // a full-screen image blocks what lies under it
    pointer.tap({460, 960});
    h.steps(1);
    EXPECT_EQ(m.clicks.size(), 3u);
    m.cover->get<plat::Image>()->raycast_target = false;
    pointer.tap({460, 960});
    h.steps(1);
    EXPECT_EQ(m.clicks.size(), 4u);
}

// A widget shrunk to nothing (a panel's button before it pops) is not there to
// press: it must not catch presses anywhere on the screen.
TEST(PointerInput, AWidgetScaledToNothingCatchesNoPress) {
    Menu m;
    plat::testing::Harness h(menu_scene(m));
    h.boot();
    auto& pointer = h.engine().service<plat::Pointer>();
    m.settings->object().set_local_scale({0, 0, 1});
    pointer.tap({460, 960});   // play, away from where settings would be
    pointer.tap({100, 1800});  // far from everything
    h.steps(1);
    EXPECT_EQ(m.clicks, (std::vector<std::string>{"play"}));
    m.group->object().set_local_scale({1, 0, 1});  // a whole panel flattened to a line
    pointer.tap({460, 960});
    h.steps(1);
    EXPECT_EQ(m.clicks.size(), 1u);
    m.group->object().set_local_scale({1, 1, 1});
    m.settings->object().set_local_scale({0.5f, 0.5f, 1});  // half size: its middle still catches
    pointer.tap({690, 960});
    h.steps(1);
    EXPECT_EQ(m.clicks.back(), "settings");
}

TEST(PointerInput, AClickNeedsPressAndReleaseOnAnInteractableButton) {
    Menu m;
    plat::testing::Harness h(menu_scene(m));
    h.boot();
    auto& pointer = h.engine().service<plat::Pointer>();
    pointer.press({460, 960});
    h.steps(1);
    EXPECT_TRUE(m.play->is_pressed());
    EXPECT_EQ(m.play->state(), plat::ButtonState::Pressed);
    pointer.move_to({100, 960});
    pointer.release({100, 960});  // released off the button: no click
    h.steps(1);
    EXPECT_TRUE(m.clicks.empty());
    EXPECT_FALSE(m.play->is_pressed());

    m.play->interactable = false;
    pointer.tap({460, 960});
    m.group->interactable = false;
    pointer.tap({700, 960});
    h.steps(1);
    EXPECT_TRUE(m.clicks.empty());

    m.group->interactable = true;
    pointer.tap({700, 960});
    h.steps(1);
    EXPECT_EQ(m.clicks, (std::vector<std::string>{"settings"}));
    EXPECT_TRUE(m.settings->is_selected());
}

// Stands in for the runner: clamps x in its own frame step and records what it saw.
class Clamp : public plat::Component {
public:
    std::vector<float> seen;
    void on_frame() override {
        plat::Vec3 p = object().position();
        seen.push_back(p.x);
        p.x = std::clamp(p.x, -3.2f, 3.2f);
        object().set_position(p);
    }
};

TEST(DragSteer, HorizontalDragsMoveTheTargetWithinItsLimitsBeforeTheRunnerSteps) {
    Clamp* runner = nullptr;
    plat::DragSteer* steer = nullptr;
    plat::testing::Harness h(testsupport::scene_of([&](Engine& e) {
        Object& heroine = e.create_object("heroine");
        runner = &heroine.add<Clamp>();  // added first, still steps after the steering
        steer = &heroine.add<plat::DragSteer>();
        steer->sensitivity = 0.01f;
        steer->min_x = -5;
        steer->max_x = 5;
    }));
    h.boot();
    h.steps(1);
    auto& pointer = h.engine().service<plat::Pointer>();
    pointer.press({500, 300});
    pointer.move_to({600, 350});  // +100 px: +1 m; vertical movement is ignored
    h.steps(1);
    EXPECT_FLOAT_EQ(runner->seen.back(), 1.0f);
    pointer.move_to({1100, 350});  // +500 px: past the runner's clamp
    h.steps(1);
    EXPECT_FLOAT_EQ(runner->seen.back(), 5.0f);  // 1 + 5 m, held at the steering's limit
    EXPECT_FLOAT_EQ(steer->object().position().x, 3.2f);
    pointer.release({1100, 350});
    h.steps(1);  // no movement: x is left alone
    EXPECT_FLOAT_EQ(runner->seen.back(), 3.2f);

    h.drag_to_x(*steer, -9);
    h.steps(1);
    EXPECT_FLOAT_EQ(runner->seen.back(), -5.0f);  // the steering's own limit
    EXPECT_FLOAT_EQ(steer->object().position().x, -3.2f);
}

TEST(DragSteer, SteersAConfiguredTargetAndNothingOnceItIsGone) {
    Object* model = nullptr;
    plat::DragSteer* steer = nullptr;
    plat::testing::Harness h(testsupport::scene_of([&](Engine& e) {
        Object& root = e.create_object("root");
        root.set_position({10, 0, 0});
        model = &e.create_object("model", &root);
        steer = &e.create_object("input").add<plat::DragSteer>();
        steer->target = model;
    }));
    h.boot();
    h.steps(1);
    h.drag_to_x(*steer, 2);
    h.steps(1);
    EXPECT_FLOAT_EQ(model->local_position().x, 2.0f);  // local x, not world
    EXPECT_FLOAT_EQ(steer->object().position().x, 0.0f);
    h.engine().destroy(*model);
    h.drag_to_x(*steer, 1);
    h.steps(1);
    EXPECT_FLOAT_EQ(steer->object().position().x, 0.0f);
    EXPECT_TRUE(h.log().texts(plat::LogLevel::Error).empty());
}

}  // namespace
