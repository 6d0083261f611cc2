#pragma once
// Props that the character clips reveal through their animation events.
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

class AnimationTrigger : public plat::Component {
public:
    plat::Ref<plat::Object> ciggerate, activateReportCard, iPhone;
    std::vector<plat::Ref<plat::Object>> testTube;
    plat::Ref<plat::Object> SmokeParticle;

    void describe(plat::Methods& m) override {
        m.method("ActiveCigerate", &AnimationTrigger::ActiveCigerate);
        m.method("ActiveReportCard", &AnimationTrigger::ActiveReportCard);
        m.method("ActiveIphone", &AnimationTrigger::ActiveIphone);
        m.method("ActivateTestTube", &AnimationTrigger::ActivateTestTube);
        m.method("DeActivateTestTube", &AnimationTrigger::DeActivateTestTube);
        m.method("EnableSmokeParticle", &AnimationTrigger::EnableSmokeParticle);
    }

    void ActiveCigerate() { ciggerate->set_active(true); }
    void ActiveReportCard() { activateReportCard->set_active(true); }
    void ActiveIphone() { iPhone->set_active(true); }
    void ActivateTestTube() {
        for (auto& t : testTube) t->set_active(true);
    }
    void DeActivateTestTube() {
        for (auto& t : testTube) t->set_active(false);
    }
    void EnableSmokeParticle() { SmokeParticle->set_active(true); }
};
