/*
 * Writes the weights of both hands on each IK pass, 1 while holding and 0 otherwise, so a change
 * of isHolding shows at the next pass without any transition.
 */
#include "gameplay/SetIk.h"

using plat::IkGoal;

void SetIk::on_ik_pass(int) {
    plat::Animator& a = *anim;
    if (!isHolding) {
        // Free hands: the targets are not even read.
        a.set_ik_rotation_weight(IkGoal::RightHand, 0);
        a.set_ik_rotation_weight(IkGoal::LeftHand, 0);
        a.set_ik_position_weight(IkGoal::RightHand, 0);
        a.set_ik_position_weight(IkGoal::LeftHand, 0);
        return;
    }
    // From here both targets must be set, since their position and rotation are read on each pass.
    a.set_ik_position_weight(IkGoal::RightHand, 1);
    a.set_ik_position(IkGoal::RightHand, rightHandIk->position());
    a.set_ik_position_weight(IkGoal::LeftHand, 1);
    a.set_ik_position(IkGoal::LeftHand, leftHandIk->position());
    a.set_ik_rotation_weight(IkGoal::RightHand, 1);
    a.set_ik_rotation_weight(IkGoal::LeftHand, 1);
    a.set_ik_rotation(IkGoal::RightHand, rightHandIk->rotation());
    a.set_ik_rotation(IkGoal::LeftHand, leftHandIk->rotation());
}
