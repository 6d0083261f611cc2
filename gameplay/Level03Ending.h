/*
 * Holds two independent choices for the finale: the husband set follows the groom index, while the
 * outcome and its wings follow the band.
 */
#pragma once
// The Maternity finale: the delivery-room curtains and the outcome behind them.
#include <vector>

#include "framework/System/AbstractSingleton.h"
#include "gameplay/Husbands.h"
#include "platform/anim/animator.h"

class Level03Ending : public KZ::Hypercasual::System::AbstractSingleton<Level03Ending> {
public:
    plat::Ref<plat::Object> endPoint, finalPoint;
    plat::Ref<plat::Animator> curtains;
    std::vector<Husbands> normalHusband, badHusaband, goodHusband;
    plat::Ref<plat::Object> Normal, Good, Bad;
    // Shown beside the matching outcome only when WingHandler::isPicked is set.
    std::vector<plat::Ref<plat::Object>> normalWings, badWings, goodWings;

    void AwakeBehaviour() override {}
    void CloseCuratins();
    void OpenCurtains();
};
