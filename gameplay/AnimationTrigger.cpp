/*
 * Shows props by switching on scene objects assigned to the component, with the test tubes handled
 * as one group. Each method only sets an active flag, so repeating a call changes nothing.
 */
#include "gameplay/AnimationTrigger.h"

void AnimationTrigger::ActiveCigerate() { ciggerate->set_active(true); }
void AnimationTrigger::ActiveReportCard() { activateReportCard->set_active(true); }
void AnimationTrigger::ActiveIphone() { iPhone->set_active(true); }

// An empty list makes this and its counterpart do nothing.
void AnimationTrigger::ActivateTestTube() {
    for (const auto& tube : testTube) tube->set_active(true);
}

void AnimationTrigger::DeActivateTestTube() {
    for (const auto& tube : testTube) tube->set_active(false);
}

void AnimationTrigger::EnableSmokeParticle() { SmokeParticle->set_active(true); }

// The strings are the lookup names, so renaming one breaks callers that use it.
void AnimationTrigger::describe(plat::Methods& m) {
    m.method("ActiveCigerate", &AnimationTrigger::ActiveCigerate);
    m.method("ActiveReportCard", &AnimationTrigger::ActiveReportCard);
    m.method("ActiveIphone", &AnimationTrigger::ActiveIphone);
    m.method("ActivateTestTube", &AnimationTrigger::ActivateTestTube);
    m.method("DeActivateTestTube", &AnimationTrigger::DeActivateTestTube);
    m.method("EnableSmokeParticle", &AnimationTrigger::EnableSmokeParticle);
}
