/*
 * Keeps the actors of the finale in lists that are looked up by number, so the order of their
 * entries decides who and what appears.
 */
#pragma once
// The Baby finale: curtains, the husband of the Dating choice, the plush toy.
#include <vector>

#include "framework/System/AbstractSingleton.h"
#include "platform/anim/animator.h"
#include "platform/core/ref.h"
#include "platform/scene/object.h"

class Level04Ending : public KZ::Hypercasual::System::AbstractSingleton<Level04Ending> {
public:
    plat::Ref<plat::Object> endPoint, finishPoint;
    // Indexed by the groom index.
    std::vector<plat::Ref<plat::Animator>> Groom;
    plat::Ref<plat::Animator> plushToy;
    // Indexed by the band, so entry 2 belongs to the best-known case where the toy also plays.
    std::vector<plat::Ref<plat::Object>> particle;
    plat::Ref<plat::Animator> curatins;
    plat::Ref<plat::Object> finsihPoint2;

    void AwakeBehaviour() override {}
    void on_first_frame() override;
    void PlayHusbandEndingAnimation();
};
