// The character rig helpers on small fixtures: hand IK goals in the IK pass,
// the idle alternation, the delayed look at the main camera and shadows off.
#include <gtest/gtest.h>

#include <memory>

#include "gameplay/LookAtAssigner.h"
#include "gameplay/PlayerIdleHandler.h"
#include "gameplay/SetIk.h"
#include "gameplay/TurnOffShadows.h"
#include "platform/anim/animator.h"
#include "platform/anim/look_at_constraint.h"
#include "platform/anim/renderer.h"
#include "platform/scene/engine.h"
#include "platform/testing/harness.h"
#include "tests/support/scene_fixture.h"

namespace {

using plat::IkGoal;
using plat::Object;
using plat::Vec3;

// Each test gets a fresh fixture whose constructor boots an otherwise empty scene, so nothing
// carries over between tests. A test builds its objects by hand, adds the component it checks,
// then drives it with frames, game time or an event fired by name. Results are read back from the
// animator, constraint or renderers that the component acts on, not just from its own fields.
// Scene objects belong to the engine inside the harness, so the references held here end with it
// or with an explicit destroy.
struct RigHelpers : ::testing::Test {
    plat::testing::Harness h{testsupport::scene_of([](plat::Engine&) {})};
    RigHelpers() { h.boot(); }

    // A model whose one layer runs an IK pass.
    plat::Animator& Model(Object& o) {
        auto c = std::make_shared<plat::AnimatorController>();
        plat::AnimLayer layer;
        layer.name = "Base";
        layer.entry = "Idle";
        layer.states = {{"Idle", 1.0f, true, 1, {}}};
        layer.ik_pass = true;
        c->layers.push_back(layer);
        // Starts at 0, so the first flip by the idle handler gives 1.
        c->parameters.push_back({"IdleIndex", plat::ParamKind::Float, 0});
        return o.add<plat::Animator>(c);
    }
};

TEST_F(RigHelpers, HoldingHandsFollowTheirTargetsAndFreeHandsWeighNothing) {
    Object& model = h.engine().create_object("Model");
    plat::Animator& anim = Model(model);
    Object& left = h.engine().create_object("Left");
    Object& right = h.engine().create_object("Right");
    left.set_position({-0.3f, 1, 0.4f});
    right.set_position({0.3f, 1.1f, 0.4f});
    // Just the right target is turned, so the rotation check below can tell a copied rotation from
    // an untouched default.
    right.set_euler({0, 90, 0});
    auto& ik = model.add<SetIk>();
    // Adding the component is enough to publish it in the static PlayerIk; no frame has run yet.
    EXPECT_EQ(SetIk::PlayerIk->get(), &ik);
    ik.anim = anim;
    ik.leftHandIk = left;
    ik.rightHandIk = right;
    ik.isHolding = true;
    h.steps(1);
    for (IkGoal hand : {IkGoal::LeftHand, IkGoal::RightHand}) {
        EXPECT_EQ(anim.ik_position_weight(hand), 1);
        EXPECT_EQ(anim.ik_rotation_weight(hand), 1);
    }
    EXPECT_EQ(anim.ik_position(IkGoal::LeftHand), left.position());
    EXPECT_EQ(anim.ik_position(IkGoal::RightHand), right.position());
    EXPECT_EQ(anim.ik_rotation(IkGoal::RightHand), right.rotation());
    EXPECT_EQ(anim.ik_position_weight(IkGoal::LeftFoot), 0) << "the feet are not pinned";

    // Free hands: every weight 0, and the targets are not read (they are gone).
    ik.isHolding = false;
    h.engine().destroy(left);
    h.engine().destroy(right);
    // Cleared after the targets are gone, so the error check at the end covers just the frames
    // that run without them.
    h.log().clear();
    h.steps(2);
    for (IkGoal hand : {IkGoal::LeftHand, IkGoal::RightHand}) {
        EXPECT_EQ(anim.ik_position_weight(hand), 0);
        EXPECT_EQ(anim.ik_rotation_weight(hand), 0);
    }
    EXPECT_TRUE(h.log().texts(plat::LogLevel::Error).empty());
}

TEST_F(RigHelpers, EachIdleClipEndFlipsTheIdleIndex) {
    Object& model = h.engine().create_object("Model");
    plat::Animator& anim = Model(model);
    auto& idle = model.add<PlayerIdleHandler>();
    // The handler finds the animator itself, so the model must have one before the handler is
    // added.
    EXPECT_EQ(idle.anim.get(), &anim);
    std::vector<float> seen;
    for (int k = 0; k < 3; ++k) {
        // No frame is stepped in this loop: the flip and the parameter write happen inside the
        // event call, going 0 to 1, 0, then 1.
        anim.fire_event("IdleComplete");  // as the clip's end event does
        seen.push_back(anim.get_float("IdleIndex"));
    }
    EXPECT_EQ(seen, (std::vector<float>{1, 0, 1}));
    EXPECT_EQ(idle.idleIndex, 1);
}

TEST_F(RigHelpers, TheLookAtTheMainCameraComesAfterARandomDelayAndOnlyOnce) {
    Object& cam = h.engine().create_object("Main Camera");
    cam.set_tag("MainCamera");
    cam.set_position({0, 3, -6});
    double assignedAt[3] = {};
    // The loop variable just picks the slot in assignedAt; nothing is reseeded, and earlier heads
    // stay in the scene.
    for (int seed = 0; seed < 3; ++seed) {
        Object& head = h.engine().create_object("Head");
        auto& constraint = head.add<plat::LookAtConstraint>();
        head.add<LookAtAssigner>();
        const double start = h.engine().time().game_time();
        h.steps(1);
        EXPECT_FALSE(constraint.constraint_active()) << "never on the first frame";
        while (head.get<LookAtAssigner>() && h.engine().time().game_time() - start < 1) h.steps(1);
        // The wait ends on removal or after one second, so the next assertion is what tells the
        // two apart.
        assignedAt[seed] = h.engine().time().game_time() - start;
        ASSERT_EQ(head.get<LookAtAssigner>(), nullptr) << "it removes itself";
        ASSERT_EQ(constraint.source_count(), 1u);
        EXPECT_EQ(constraint.sources()[0].source.get(), &cam);
        EXPECT_EQ(constraint.sources()[0].weight, 1);
        EXPECT_TRUE(constraint.constraint_active());
        EXPECT_GE(assignedAt[seed], 0.1 - 1e-9);
        // The delay is seen at a frame boundary, so the longest one, 0.5 s, may show up to a frame
        // late, at about 0.517 s. The 1e-9 absorbs rounding.
        EXPECT_LE(assignedAt[seed], 0.5 + 1.0 / 60 + 1e-9);
    }
    // Times fall on whole frames, so two of the draws may coincide; the check fails just when all
    // three do.
    EXPECT_FALSE(assignedAt[0] == assignedAt[1] && assignedAt[1] == assignedAt[2]) << "each draws its own delay";

    // With no main camera it assigns nothing and waits.
    h.engine().destroy(cam);
    Object& lonely = h.engine().create_object("Head");
    auto& constraint = lonely.add<plat::LookAtConstraint>();
    lonely.add<LookAtAssigner>();
    // One second is twice the longest delay, so the timer has run out and the missing camera alone
    // holds the assignment back.
    h.advance_game(1);
    EXPECT_NE(lonely.get<LookAtAssigner>(), nullptr);
    EXPECT_FALSE(constraint.constraint_active());
}

TEST_F(RigHelpers, ShadowsGoOffForTheRenderersShownAtTheCallAndLaterOnesAtTheNext) {
    Object& model = h.engine().create_object("Model");
    auto& body = h.engine().create_object("Body", &model).add<plat::MeshRenderer>();
    Object& hidden = h.engine().create_object("Hidden", &model);
    auto& skin = hidden.add<plat::SkinnedMesh>(1);
    // Must come before the first call, which passes over renderers on inactive objects.
    hidden.set_active(false);
    auto& off = model.add<TurnOffShadows>();
    off.invoke("TurnOffShadow");  // as the scene's event does
    EXPECT_EQ(body.shadow_casting(), plat::ShadowCasting::Off);
    EXPECT_EQ(skin.shadow_casting(), plat::ShadowCasting::On);
    EXPECT_EQ(off.meshes.size(), 1u);
    EXPECT_TRUE(off.SkinnedMeshRenderers.empty());
    hidden.set_active(true);
    // The second call searches again, so the child shown since then is now collected and switched
    // off.
    off.TurnOffShadow();
    EXPECT_EQ(skin.shadow_casting(), plat::ShadowCasting::Off);
    EXPECT_EQ(off.SkinnedMeshRenderers.size(), 1u);
}

}  // namespace
