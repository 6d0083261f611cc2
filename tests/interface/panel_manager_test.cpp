// A pop-up panel: its opening cascade, its delayed pause and what closing does to
// game time, on a panel of the interface's own build with four elements.
#include <gtest/gtest.h>

#include "content/ui/widgets.h"
#include "interface/PanelManager.h"
#include "platform/scene/engine.h"
#include "platform/testing/harness.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "tests/support/scene_fixture.h"

namespace {

// Opens and closes a single pop-up panel and samples its scales, background alpha and the game's
// time scale at chosen moments. Boot builds a new harness from these options, with four popping
// elements and, if asked for, a late one. Open notes the game time, and To then steps frames until
// that much game time has passed since. As the panel can stop game time, tests step frames
// directly while it is paused.
struct PanelOptions {
    float latePopTime = 2.0f;
    // Zero means no pause at all: tests that leave it so go on counting game time after opening.
    float pauseGameDelay = 0;
    bool late = true;
};

class PanelTest : public ::testing::Test {
protected:
    std::unique_ptr<plat::testing::Harness> h;
    PanelManager* panel = nullptr;
    std::vector<plat::Object*> elements;
    plat::Object* late = nullptr;

    void Boot(PanelOptions o = {}) {
        plat::testing::HarnessOptions ho;
        // Sample times in the tests are multiples of this frame length, so To can land on them.
        ho.real_dt = 0.05;
        h = std::make_unique<plat::testing::Harness>(
            testsupport::scene_of([this, o](plat::Engine& e) {
                plat::Object& canvas = e.create_object("Canvas");
                canvas.add<plat::Canvas>();
                panel = &content::ui::panel(e, canvas, "Panel", PanelType::Settings);
                plat::Object& body = content::ui::body_of(*panel);
                // The pointers belong to the scene being built, so a repeated build must not keep
                // those of the last one.
                elements.clear();
                for (int i = 0; i < 4; ++i) {
                    auto& r = content::ui::rect(e, body, "E" + std::to_string(i));
                    elements.push_back(&r.object());
                    panel->sequentialPopupRTs.push_back(plat::Ref<plat::UiRect>(&r));
                }
                if (o.late) {
                    auto& r = content::ui::rect(e, body, "Late");
                    late = &r.object();
                    panel->latePopObjRT = plat::Ref<plat::UiRect>(&r);
                }
                panel->latePopTime = o.latePopTime;
                panel->pauseGameDelay = o.pauseGameDelay;
            }),
            ho);
        h->boot();
        h->steps(1);
    }
    double Scale() { return h->engine().time().time_scale(); }
    static float ScaleOf(plat::Object* o) { return o->local_scale().x; }
    float BackgroundAlpha() { return panel->blackFadedBg->alpha(); }
    // Game time since the panel opened; frames of 0.05 s.
    void To(double seconds) {
        while (h->engine().time().game_time() - opened_ < seconds - 1e-6) h->steps(1);
    }
    void Open() {
        panel->OpenPanel();
        opened_ = h->engine().time().game_time();
    }

private:
    double opened_ = 0;
};

TEST_F(PanelTest, ACreatedPanelIsClosedHiddenAndShrunk) {
    Boot();
    EXPECT_FALSE(panel->isActive);
    EXPECT_FALSE(panel->object().active_self());
    EXPECT_EQ(ScaleOf(&panel->object()), 0);
    // The fixture sets only latePopObjRT; the panel works out this flag and panelRT by itself.
    EXPECT_TRUE(panel->_haveLatePopObject);
    EXPECT_TRUE(panel->panelRT);
}

TEST_F(PanelTest, OpeningFadesInPopsTheBodyThenEachElementAndTheLateOneLast) {
    Boot({.latePopTime = 0});
    Open();
    EXPECT_TRUE(panel->isActive);
    EXPECT_TRUE(panel->object().active_self());
    EXPECT_EQ(ScaleOf(&panel->object()), 1);
    To(0.5);
    EXPECT_NEAR(ScaleOf(&panel->mainPanelParent->object()), 1.2f, 0.01f) << "the body overshoots";
    // After its 0.1 s wait the fade has run 0.4 of its 0.5 s, so it stands at 0.8 of the final
    // 0.3, which is 0.24.
    EXPECT_NEAR(BackgroundAlpha(), 0.3f * 0.8f, 0.05f) << "the background starts 0.1 s late";
    EXPECT_EQ(ScaleOf(elements[3]), 0) << "element 3 waits until 0.5 + 0.3 s";
    To(0.65);
    EXPECT_NEAR(ScaleOf(&panel->mainPanelParent->object()), 1.0f, 0.01f) << "and settles in a fifth of its time";
    EXPECT_NEAR(BackgroundAlpha(), 0.3f, 1e-4f);
    To(1.1);
    for (auto* e : elements) EXPECT_NEAR(ScaleOf(e), 1.0f, 0.01f) << e->name();
    // With latePopTime 0 the late element comes at 0.15 s x 4 elements x 3.
    To(1.8);
    // The late element is only due at this moment, so it has not grown yet; two frames later it
    // must have.
    EXPECT_EQ(ScaleOf(late), 0);
    To(1.9);
    EXPECT_GT(ScaleOf(late), 0);
}

TEST_F(PanelTest, OpeningAnOpenPanelAndClosingAClosedOneDoNothing) {
    Boot();
    panel->ClosePanel();
    EXPECT_EQ(ScaleOf(&panel->object()), 0);
    Open();
    To(0.7);
    panel->OpenPanel();
    // Read without stepping a frame, so a pop restarted from zero would show here.
    EXPECT_NEAR(ScaleOf(&panel->mainPanelParent->object()), 1.0f, 0.01f) << "no second pop from zero";
    h->engine().time().set_time_scale(0);
    panel->ClosePanel();
    panel->ClosePanel();
    h->steps(1);
    EXPECT_EQ(Scale(), 1) << "the first close sets game time going; the second finds nothing to close";
    // Game time is stopped by hand, and a close that finds the panel already closed must leave it
    // stopped.
    h->engine().time().set_time_scale(0);
    panel->ClosePanel();
    EXPECT_EQ(Scale(), 0);
}

TEST_F(PanelTest, ADelayedPauseStopsGameTimeUntilTheCloseRestoresIt) {
    Boot({.pauseGameDelay = 0.5f});
    Open();
    To(0.45);
    EXPECT_EQ(Scale(), 1);
    // The first frame reaches the 0.5 s at which the pause is due, and the second leaves room for
    // it to take effect.
    h->steps(2);
    EXPECT_EQ(Scale(), 0);
    // The scale in force before the pause is kept here for the close to put back.
    EXPECT_EQ(panel->_timeScaleAtPause, 1);
    const double frozen = h->engine().time().game_time();
    // Twenty frames are one second of real time, yet game time must not move.
    h->steps(20);
    EXPECT_EQ(h->engine().time().game_time(), frozen);
    panel->ClosePanel();
    EXPECT_EQ(Scale(), 1);
}

// Mended: a close before the pause fires takes the pause with it, so the game
// is never paused with no panel open.
TEST_F(PanelTest, AClosedPanelNeverPausesTheGameLater) {
    Boot({.pauseGameDelay = 1.0f});
    Open();
    To(0.5);
    panel->ClosePanel();
    EXPECT_FALSE(panel->is_call_pending("PauseGameMethod"));
    // Runs well past the 1.0 s at which the cancelled pause would have fired.
    h->advance_game(2.0);
    EXPECT_EQ(Scale(), 1);
    panel->PauseGameMethod();  // a pause that arrives anyway
    EXPECT_EQ(Scale(), 1);
}

TEST_F(PanelTest, ClosingShrinksTheBodyAfterAMomentAndLeavesTheObjectActive) {
    Boot({.late = false});
    Open();
    To(1.0);
    // False because the builder left latePopObjRT unset, so there is no late element to pop.
    EXPECT_FALSE(panel->_haveLatePopObject);
    panel->ClosePanel();
    EXPECT_FALSE(panel->isActive);
    h->advance_game(0.15);
    EXPECT_NEAR(ScaleOf(&panel->mainPanelParent->object()), 1.0f, 0.01f) << "the shrink waits 0.2 s";
    // 0.8 s after the close both the wait and the shrink are over, and the scales are exactly 0.
    h->advance_game(0.65);
    EXPECT_EQ(ScaleOf(&panel->mainPanelParent->object()), 0);
    EXPECT_EQ(ScaleOf(&panel->object()), 0);
    EXPECT_NEAR(BackgroundAlpha(), 0, 1e-4f);
    // A closed panel is out of sight by its zero scale, not by being inactive, so opening has to
    // restore the scale.
    EXPECT_TRUE(panel->object().active_self());
    EXPECT_TRUE(h->log().texts(plat::LogLevel::Error).empty());
    Open();
    EXPECT_EQ(ScaleOf(&panel->object()), 1) << "opening again restores the scale";
}

}  // namespace
