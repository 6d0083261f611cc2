#pragma once
// The honeymoon staging of the Maternity level, walked through by the runner:
// the meeting point with the groom, the couple model, the bed with its curtains.
#include <vector>

#include "framework/System/AbstractSingleton.h"
#include "gameplay/Husbands.h"
#include "platform/anim/animator.h"
#include "platform/core/ref.h"

namespace plat {
class ParticleSystem;
}

class HoneymoonHandler : public KZ::Hypercasual::System::AbstractSingleton<HoneymoonHandler> {
public:
    plat::Ref<plat::Object> playerPoint;
    plat::Ref<plat::Object> groom;
    plat::Ref<plat::Object> honeymoonPoint;
    plat::Ref<plat::Object> honeymoonCouple;
    plat::Ref<plat::Animator> curtains;
    std::vector<plat::Ref<plat::Object>> bedsStuff;
    plat::Ref<plat::ParticleSystem> loveParticle;
    std::vector<Husbands> normal, good, bad;

    void AwakeBehaviour() override {}
    void on_first_frame() override;
    void OpenCurtain();
};

// Sits on the bride; it has nothing to do.
class BrideMovement : public plat::Component {};
