// The rig helpers as the stage models carry them in the game scene: the menu's
// idle alternation, the Baby mother's hands on her baby, the baby's look at the
// camera and her shadows off.
#include <gtest/gtest.h>

#include "gameplay/LookAtAssigner.h"
#include "gameplay/SetIk.h"
#include "platform/anim/look_at_constraint.h"
#include "platform/anim/renderer.h"
#include "tests/gameplay/run_fixture.h"

namespace {

using plat::IkGoal;
using plat::Object;
using runtest::LevelType;

class ModelRig : public runtest::RunGame {};

TEST_F(ModelRig, TheHeroineAlternatesHerTwoIdleClipsInTheMenuAndRunsFromEither) {
    Boot(LevelType::Dating);
    plat::Animator& mom = *Anim().datingWomen;
    auto waitFor = [&](const char* state) { return h.run_until([&] { return mom.is_in_state(state); }, 200); };
    // The waits follow one another, so they prove an order: alternate, plain, alternate again,
    // with the index at 1 in the alternate clip and 0 in the plain one.
    ASSERT_TRUE(waitFor("Idle Alt"));
    EXPECT_EQ(mom.get_float("IdleIndex"), 1);
    ASSERT_TRUE(waitFor("Idle"));
    EXPECT_EQ(mom.get_float("IdleIndex"), 0);
    // This third wait leaves her in the alternate clip, so the run below starts from there and not
    // from the plain idle.
    ASSERT_TRUE(waitFor("Idle Alt"));
    Start();
    h.steps(3);
    // rfind from position 0 tests for a prefix, so any state whose name begins with Run passes.
    EXPECT_EQ(mom.current_state().rfind("Run", 0), 0u) << mom.current_state();
    EXPECT_TRUE(h.log().texts(plat::LogLevel::Error).empty()) << "every idle end has its receiver";
}

TEST_F(ModelRig, TheBabyMotherHoldsHerBabyWhoLooksAtTheCameraAndCastsNoShadow) {
    Boot(LevelType::Baby);
    Object& baby = Anim().baby->object();
    ASSERT_TRUE(baby.active_in_hierarchy());
    Start();
    // The steps give the assigner time to set up the look-at constraint and remove itself; looked
    // for sooner, it could still be there.
    h.steps(30);

    plat::Animator& mom = *Anim().babyWomen;
    const Object& left = *baby.find("LeftHandIk");
    const Object& right = *baby.find("RightHandIk");
    EXPECT_EQ(mom.ik_position_weight(IkGoal::LeftHand), 1);
    EXPECT_EQ(mom.ik_rotation_weight(IkGoal::RightHand), 1);
    // The hand markers are found under the baby, so the goals match only if they are set from
    // where the baby is after these steps.
    EXPECT_TRUE(plat::near(mom.ik_position(IkGoal::LeftHand), left.position()));
    EXPECT_TRUE(plat::near(mom.ik_position(IkGoal::RightHand), right.position()));

    Object& face = Anim().babyFace->object();
    EXPECT_EQ(face.get<LookAtAssigner>(), nullptr) << "assigned within half a second, then gone";
    auto* look = face.get<plat::LookAtConstraint>();
    ASSERT_TRUE(look->constraint_active());
    EXPECT_TRUE(look->sources()[0].source->compare_tag("MainCamera"));

    for (auto* r : baby.get_all_in_children<plat::Renderer>())
        EXPECT_EQ(r->shadow_casting(), plat::ShadowCasting::Off) << r->object().name();
    EXPECT_TRUE(h.log().texts(plat::LogLevel::Error).empty());
}

}  // namespace
