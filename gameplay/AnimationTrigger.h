#pragma once
// Props a character clip brings out at a moment of its own: the clip's animation
// events call these by name. Nothing puts the single props away again within a
// level; the next level's scene brings them back hidden.
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

class AnimationTrigger : public plat::Component {
public:
    plat::Ref<plat::Object> ciggerate;
    plat::Ref<plat::Object> activateReportCard;
    plat::Ref<plat::Object> iPhone;
    std::vector<plat::Ref<plat::Object>> testTube;
    plat::Ref<plat::Object> SmokeParticle;

    void ActiveCigerate();
    void ActiveReportCard();
    void ActiveIphone();
    void ActivateTestTube();
    void DeActivateTestTube();
    void EnableSmokeParticle();

    void describe(plat::Methods& m) override;
};
