// Text, images, widget groups, scene-wired events and buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/harness.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scene_event.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_group.h"
#include "tests/support/scene_fixture.h"

namespace {

using plat::Button;
using plat::Color;
using plat::Engine;
using plat::Image;
using plat::Object;

// A component with named methods of every argument kind, recording each call.
class Listener : public plat::Component {
public:
    // Borrowed from the test and unowned. It must be set before any method below runs, because
    // record() dereferences it without a check.
    std::vector<std::string>* calls = nullptr;
    void record(const std::string& s) { calls->push_back(s); }

    void Plain() { record("Plain"); }
    void Card(int n) { record("Card " + std::to_string(n)); }
    // std::to_string prints a float with six decimals, so 0.5f is recorded as "Volume 0.500000".
    void Volume(float v) { record("Volume " + std::to_string(v)); }
    void Toggle(bool b) { record(std::string("Toggle ") + (b ? "true" : "false")); }
    void Say(std::string s) { record("Say " + s); }
    void Show(Object* o) { record("Show " + (o ? o->name() : std::string("none"))); }
    void Face(Image* img) { record("Face " + (img ? img->sprite : std::string("none"))); }
    // Throws before anything is recorded, so a call to it leaves no entry in the list and shows
    // only in the log.
    void Fail() { throw plat::MissingReference("a widget"); }

    // Ties each name to its member function. Scene-wired events look methods up by these strings,
    // so a name left out here cannot be called, and a renamed one must change in the bind calls
    // too.
    void describe(plat::Methods& m) override {
        m.method("Plain", &Listener::Plain);
        m.method("Card", &Listener::Card);
        m.method("Volume", &Listener::Volume);
        m.method("Toggle", &Listener::Toggle);
        m.method("Say", &Listener::Say);
        m.method("Show", &Listener::Show);
        m.method("Face", &Listener::Face);
        m.method("Fail", &Listener::Fail);
    }
};

TEST(UiWidgets, TextKeepsUtf8AndCountsCharacters) {
    struct Case {
        const char* text;
        std::size_t chars;
    };
    // The non-ASCII rows tell characters from bytes: "满" is three bytes in UTF-8 but counts as 1,
    // and "金币不足" is twelve bytes but counts as 4.
    const Case cases[] = {{"VER: 1.0.3", 10}, {"满", 1}, {"金币不足", 4}, {"", 0}};
    for (const auto& c : cases) {
        plat::Text t(c.text);
        EXPECT_EQ(t.text(), c.text);
        EXPECT_EQ(t.length(), c.chars) << c.text;
    }
}

TEST(UiWidgets, GroupAlphaAndImageAlphaCombineInTheDrawnColour) {
    Image* img = nullptr;
    plat::WidgetGroup *outer = nullptr, *inner = nullptr;
    // The lambda is kept as the build function of scene 0 and fills the three pointers when it
    // runs, so they may be used only after boot().
    plat::testing::Harness h(testsupport::scene_of([&](Engine& e) {
        Object& hud = e.create_object("hud");
        outer = &hud.add<plat::WidgetGroup>();
        Object& panel = e.create_object("panel", &hud);
        inner = &panel.add<plat::WidgetGroup>();
        img = &e.create_object("bar", &panel).add<Image>("fill");
    }));
    h.boot();
    img->color = Color(0.2f, 0.4f, 0.6f, 0.8f);
    outer->set_alpha(0.5f);
    inner->set_alpha(0.5f);
    // The image's own alpha is multiplied by that of both groups above it: 0.8 × 0.5 × 0.5 = 0.2.
    // Green stays at 0.4 because groups scale alpha alone.
    EXPECT_FLOAT_EQ(img->drawn_color().a, 0.2f);
    EXPECT_FLOAT_EQ(img->drawn_color().g, 0.4f);
    // Cuts the chain above the inner group, whose own alpha still counts: 0.8 × 0.5 = 0.4.
    inner->ignore_parent_groups = true;
    EXPECT_FLOAT_EQ(img->drawn_color().a, 0.4f);

    // Fill amounts are clamped to the range 0 to 1, so 1.7 is stored as 1 and -0.2 as 0.
    img->set_fill_amount(1.7f);
    EXPECT_FLOAT_EQ(img->fill_amount(), 1.0f);
    img->set_fill_amount(-0.2f);
    EXPECT_FLOAT_EQ(img->fill_amount(), 0.0f);
}

TEST(SceneEvent, SceneListenersPassTheirBoundArgumentsAndRunBeforeCodeListeners) {
    std::vector<std::string> calls;
    Listener* l = nullptr;
    Image* face = nullptr;
    Object* target = nullptr;
    plat::SceneEvent<> ev;
    plat::testing::Harness h(testsupport::scene_of([&](Engine& e) {
        l = &e.create_object("listener").add<Listener>();
        l->calls = &calls;
        face = &e.create_object("toggle").add<Image>("toggle_on");
        target = &e.create_object("win panel");
        ev.add_listener([&] { calls.push_back("code"); });  // added first, still runs last
        ev.bind(*l, "Plain");
        ev.bind(*l, "Card", 2);
        ev.bind(*l, "Volume", 0.5f);
        ev.bind(*l, "Toggle", true);
        ev.bind(*l, "Say", std::string("hi"));
        ev.bind(*l, "Show", plat::Ref<Object>(target));
        // The reference is held as a plain component while Face takes an Image*, so the event has
        // to convert it to the parameter's type. A failed conversion could not record "toggle_on".
        ev.bind(*l, "Face", plat::Ref<plat::Component>(face));
    }));
    h.boot();
    ev.invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"Plain", "Card 2", "Volume 0.500000", "Toggle true", "Say hi",
                                               "Show win panel", "Face toggle_on", "code"}));
}

TEST(SceneEvent, FailingUnknownAndDeadListenersDoNotStopTheOthers) {
    std::vector<std::string> calls;
    Listener *a = nullptr, *b = nullptr;
    plat::SceneEvent<int> moved;
    plat::testing::Harness h(testsupport::scene_of([&](Engine& e) {
        a = &e.create_object("a").add<Listener>();
        b = &e.create_object("b").add<Listener>();
        // Both listeners write to one list, so it shows the order of calls across objects.
        a->calls = b->calls = &calls;
        // The throwing and the unknown method are bound first, so the entries expected below prove
        // that the event carries on past both.
        moved.bind(*a, "Fail");
        moved.bind(*a, "NoSuchMethod");
        moved.bind(*b, "Plain");
        moved.bind_forwarding(*a, "Card");  // gets the event's own argument
        moved.add_listener([&](int n) { calls.push_back("code " + std::to_string(n)); });
    }));
    h.boot();
    moved.invoke(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"Plain", "Card 7", "code 7"}));
    // Both failures end up in the log: the unknown method with the name of its object, the
    // exception with the text it was thrown with.
    EXPECT_TRUE(h.log().contains("No method named 'NoSuchMethod' on a"));
    EXPECT_TRUE(h.log().contains("a widget"));

    calls.clear();
    // No frame runs between the destruction and the next invoke, so the event has to skip the dead
    // listener at once. Its "Plain" drops out while the others still get 8. From here on b must
    // not be used.
    h.engine().destroy(b->object());
    moved.invoke(8);
    EXPECT_EQ(calls, (std::vector<std::string>{"Card 8", "code 8"}));
}

// The scene listener is bound while the scene is built and the code listener is added after boot,
// yet one click reaches both in that order. Turning interactable off changes the reported state
// but does not block the click.
TEST(UiButton, ClickRunsSceneThenCodeListenersEvenWhenNotInteractable) {
    std::vector<std::string> calls;
    Button* button = nullptr;
    plat::testing::Harness h(testsupport::scene_of([&](Engine& e) {
        auto& l = e.create_object("ui").add<Listener>();
        l.calls = &calls;
        Object& o = e.create_object("card");
        o.add<Image>("card");
        button = &o.add<Button>();
        button->on_click.bind(l, "Card", 1);
    }));
    h.boot();
    h.steps(1);
    button->on_click.add_listener([&] { calls.push_back("icon"); });
    button->interactable = false;
    h.click(*button);
    EXPECT_EQ(calls, (std::vector<std::string>{"Card 1", "icon"}));
    EXPECT_EQ(button->state(), plat::ButtonState::Disabled);
}

TEST(UiButton, TintFollowsTheColourSetInRealTime) {
    Button* button = nullptr;
    Image* face = nullptr;
    plat::WidgetGroup* group = nullptr;
    plat::testing::Harness h(testsupport::scene_of([&](Engine& e) {
        Object& panel = e.create_object("panel");
        group = &panel.add<plat::WidgetGroup>();
        Object& o = e.create_object("ad button", &panel);
        face = &o.add<Image>();
        button = &o.add<Button>();
    }));
    h.boot();
    h.steps(1);
    plat::ColorSet set;
    Color normal(0.2f, 0.6f, 1.0f, 1.0f);
    // Only the pressed colour differs, and only in alpha (1.0 × 0.8 = 0.8), so a later change in
    // tint alpha can come from nothing but the press.
    set.normal = set.highlighted = set.selected = set.disabled = normal;
    set.pressed = Color(normal.r, normal.g, normal.b, normal.a * 0.8f);
    set.multiplier = 1;
    set.fade_duration = 0.1f;
    button->set_colors(set);
    h.engine().time().set_time_scale(0);  // a paused game still shows presses
    // The fade runs on real time, so it advances although the time scale is 0. A step of 0.05 s is
    // half of the 0.1 s fade: red goes from 1.0 to 0.6, then to 0.2.
    h.set_real_dt(0.05);
    h.steps(1);
    EXPECT_NEAR(face->tint.r, 0.6f, 1e-4);  // halfway from white
    h.steps(1);
    EXPECT_NEAR(face->tint.r, 0.2f, 1e-4);

    button->pointer_down();
    // Two steps make up the whole 0.1 s fade, so the tint has reached the pressed colour.
    h.steps(2);
    EXPECT_NEAR(face->tint.a, 0.8f, 1e-4);
    button->pointer_up(true);
    EXPECT_TRUE(button->is_selected());

    group->interactable = false;  // a group switches its buttons off
    // The button's own flag is untouched: the group on its parent object decides. The state is
    // worked out without another step.
    EXPECT_FALSE(button->is_interactable());
    EXPECT_EQ(button->state(), plat::ButtonState::Disabled);
}

}  // namespace
