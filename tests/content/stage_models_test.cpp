// What the stage models and cameras of the scene promise the code that drives
// them: every model hidden under the container, every parameter the code writes
// declared with the kind it writes, controllers that answer those parameters, and
// cameras whose priorities let an ending camera take the view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scene/scene_parts.h"
#include "gameplay/AnimationHandler.h"
#include "gameplay/CameraHandler.h"
#include "platform/anim/animator.h"
#include "platform/camera/camera_brain.h"
#include "platform/testing/harness.h"
#include "tests/support/scene_fixture.h"

namespace {

using AH = AnimationHandler;
using plat::ParamKind;

// A row names its model by pointer to member, so it holds no model itself; the loop below applies
// it to the live handler with a.*n.model.
struct Need {
    AH::Model AH::*model;
    std::vector<std::pair<const char*, ParamKind>> params;
};

// Part of every row in the table below. The kind matters as much as the name: SpinIndex and Spin,
// for instance, are a float that picks the spin and a trigger that starts it.
const std::vector<std::pair<const char*, ParamKind>> kRun = {{"Movement", ParamKind::Float},
                                                             {"Play", ParamKind::Bool},
                                                             {"Spin", ParamKind::Trigger},
                                                             {"SpinIndex", ParamKind::Float},
                                                             {"Stumble", ParamKind::Trigger}};
// For the grown women's models only; a child's row lists its own ride instead, such as Scooty for
// the kid, and the baby's names BabyCart by itself.
const std::vector<std::pair<const char*, ParamKind>> kMother = {{"Seagway", ParamKind::Bool},
                                                                {"BabyCart", ParamKind::Bool}};
// Used from the baby stage on. The dating row lists ending parameters of its own, and the
// honeymoon and pregnant rows have none.
const std::vector<std::pair<const char*, ParamKind>> kEnding = {{"EndingStatus", ParamKind::Float},
                                                                {"Ending", ParamKind::Trigger}};

// Joins the lists in the order given and keeps duplicates, which would only repeat a check. Taking
// whole lists lets a row mix the shared ones with a braced list of its own.
std::vector<std::pair<const char*, ParamKind>> all(
    std::initializer_list<std::vector<std::pair<const char*, ParamKind>>> parts) {
    std::vector<std::pair<const char*, ParamKind>> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A scene of nothing but the stage models and the cameras, already booted when the constructor
// returns, so a test can look things up at once.
struct Built {
    plat::testing::Harness h{testsupport::scene_of([](plat::Engine& e) {
        plat::Object& container = e.create_object("Models");
        content::scene::add_stage_models(e, container);
        content::scene::add_cameras(e);
    })};
    Built() { h.boot(); }
    // Looks the container up by name on each call, so after a scene reload it returns the new
    // scene's handler. The name must match the one given to create_object above.
    AH& anim() { return *h.engine().find_by_name("Models")->get<AH>(); }
};

TEST(StageModelsContent, EveryModelIsHiddenUnderTheContainerAndDeclaresWhatTheCodeWrites) {
    Built b;
    AH& a = b.anim();
    const Need needs[] = {
        {&AH::datingWomen, all({kRun,
                                kMother,
                                {{"FinalEnding", ParamKind::Int},
                                 {"BoyfriendFinaEndingIndex", ParamKind::Float},
                                 {"GroomStatus", ParamKind::Float},
                                 {"GroomLevelEnding", ParamKind::Bool}}})},
        {&AH::honeymoonWomen, all({kRun, kMother})},
        {&AH::pregnantWomen, all({kRun, kMother})},
        {&AH::babyWomen, all({kRun, kMother, kEnding})},
        {&AH::baby, all({kRun, kEnding, {{"BabyCart", ParamKind::Bool}}})},
        {&AH::toddlerMom, all({kRun, kMother, kEnding, {{"StumbleIndex", ParamKind::Float}}})},
        {&AH::toddler, all({kRun, kEnding, {{"StumbleIndex", ParamKind::Float}, {"RacingCar", ParamKind::Bool}}})},
        {&AH::kidMom, all({kRun, kMother, kEnding})},
        {&AH::kid, all({kRun, kEnding, {{"Scooty", ParamKind::Bool}}})},
        {&AH::earlyTeenMom, all({kRun, kMother, kEnding})},
        {&AH::earlyTeen, all({kRun, kEnding, {{"RollerSkates", ParamKind::Bool}}})},
        {&AH::adultMom, all({kRun, kMother, kEnding, {{"CareerEnding", ParamKind::Float}}})},
        {&AH::adult, all({kRun, kEnding, {{"CareerEnding", ParamKind::Float}, {"Skateboard", ParamKind::Bool}}})},
    };
    plat::Object& container = *b.h.engine().find_by_name("Models");
    for (const auto& n : needs) {
        const plat::Animator& model = *(a.*n.model);
        SCOPED_TRACE(model.object().name());
        // Tests the model's own flag, so a hidden container could not make a visible model pass.
        EXPECT_FALSE(model.object().active_self());
        EXPECT_EQ(model.object().parent(), &container);
        ASSERT_TRUE(model.controller());
        for (const auto& [name, kind] : n.params) {
            // Starting from false makes an undeclared parameter fail just like one declared with
            // another kind: Play declared as a Float leaves found false.
            bool found = false;
            for (const auto& p : model.controller()->parameters)
                if (p.name == name) found = p.kind == kind;
            EXPECT_TRUE(found) << name;
        }
    }
    EXPECT_EQ(a.babyFace->blend_shape_count(), 1);
    EXPECT_GT(a.speedSwitchTimer, 0);
}

TEST(StageModelsContent, ControllersAnswerTheRunSpinAndEndingParameters) {
    Built b;
    AH& a = b.anim();
    plat::Animator& mom = *a.kidMom;
    // The models start hidden, so this one is shown and given a frame to settle in Idle before any
    // parameter is written.
    mom.object().set_active(true);
    b.h.steps(1);
    EXPECT_EQ(mom.current_state(), "Idle");
    mom.set_bool(AH::Play, true);
    mom.set_float(AH::Movement, 2);
    b.h.steps(1);
    EXPECT_EQ(mom.current_state(), "Run Good");
    // The index is written before the trigger, so both are in place when the next step picks the
    // spin. The scales run opposite ways: Movement 2 gives Run Good, while SpinIndex 2 gives Spin
    // Bad.
    mom.set_float(AH::SpinIndex, 2);
    mom.set_trigger(AH::Spin);
    b.h.steps(1);
    EXPECT_EQ(mom.current_state(), "Spin Bad");
    // Changed while the spin still plays, so the run that follows must read the new value: 0 gives
    // Run Bad, where 2 gave Run Good.
    mom.set_float(AH::Movement, 0);
    b.h.advance_game(1.1);  // the spin plays out, then the run picks the walk style up
    EXPECT_EQ(mom.current_state(), "Run Bad");
    // Again the value goes in before the trigger; status 1 selects Ending Average.
    mom.set_float(AH::EndingStatus, 1);
    mom.set_trigger(AH::Ending);
    b.h.steps(1);
    EXPECT_EQ(mom.current_state(), "Ending Average");
}

// The controllers are built once and shared by the models of one scene and of
// every scene built after it; what a model plays and its parameters stay its own.
TEST(StageModelsContent, ModelsSharingAControllerKeepTheirOwnStateAcrossRebuilds) {
    Built b;
    // Captures the harness holder and takes the model as an argument, so the same steps serve the
    // rebuilt model after the reload.
    auto run_good = [&b](plat::Animator& mom) {
        mom.object().set_active(true);
        b.h.steps(1);
        mom.set_bool(AH::Play, true);
        mom.set_float(AH::Movement, 2);
        b.h.steps(1);
    };
    plat::Animator& kidMom = *b.anim().kidMom;
    plat::Animator& teenMom = *b.anim().earlyTeenMom;
    // Asserted rather than expected, because the checks below prove nothing unless the two models
    // really share one controller.
    ASSERT_EQ(kidMom.controller(), teenMom.controller());
    const auto shared = kidMom.controller();
    // Shown but given no parameters. The steps inside run_good advance her too, so a Play value
    // leaking through the shared controller would take her out of Idle.
    teenMom.object().set_active(true);
    run_good(kidMom);
    EXPECT_EQ(kidMom.current_state(), "Run Good");
    EXPECT_EQ(teenMom.current_state(), "Idle");
    EXPECT_FALSE(teenMom.get_bool(AH::Play));

    // The reload replaces the scene's objects, so kidMom and teenMom must not be used past this
    // point; the model is fetched again through anim().
    b.h.engine().load_scene(0);
    b.h.steps(1);
    plat::Animator& rebuilt = *b.anim().kidMom;
    EXPECT_EQ(rebuilt.controller(), shared);
    rebuilt.object().set_active(true);
    b.h.steps(1);
    // The earlier kidMom was in Run Good with Play set, so Idle and a false Play here show that
    // neither was stored in the shared controller.
    EXPECT_EQ(rebuilt.current_state(), "Idle");
    EXPECT_FALSE(rebuilt.get_bool(AH::Play));
    run_good(rebuilt);
    EXPECT_EQ(rebuilt.current_state(), "Run Good");
}

TEST(StageModelsContent, OnlyTheRunCameraIsShownAndEndingCamerasOutrankIt) {
    Built b;
    CameraHandler& c = *CameraHandler::Instance();
    EXPECT_EQ(c.main->object().tag(), "MainCamera");
    const auto& blend = c.main->object().get<plat::CameraBrain>()->default_blend;
    EXPECT_EQ(blend.style, plat::BlendStyle::EaseInOut);
    EXPECT_FLOAT_EQ(blend.time, 0.8f);
    EXPECT_TRUE(c.playerCam->object().active_self());
    // These share the run camera's priority, so it is their inactive state, not a lower rank, that
    // keeps them out of view at the start.
    for (const auto& cam : {c.playerCam02, c.playerCamBad, c.playerCamAvg, c.playerCamGood}) {
        EXPECT_FALSE(cam->object().active_self()) << cam->object().name();
        EXPECT_EQ(cam->priority, c.playerCam->priority);
    }
    // Strictly greater, since a tie would not rank an ending camera above the run camera, which
    // may still be active when the ending one is switched on.
    for (const auto& cam : {c.level01EndingZoomIn, c.level02EndingZoomIn, c.level03EndingZoomIn, c.level04EndingZoomIn,
                            c.level05EndingZoomIn, c.level08EndingZoomIn}) {
        EXPECT_FALSE(cam->object().active_self()) << cam->object().name();
        EXPECT_GT(cam->priority, c.playerCam->priority);
    }
    // A root object, so no parent's movement can carry it along.
    EXPECT_FALSE(c.CenteredPoint->parent());
}

}  // namespace
