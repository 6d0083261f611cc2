#include "gameplay/EndingCommon.h"

#include <string>

#include "framework/Data/DataConstants.h"
#include "gameplay/HeroineRun.h"
#include "gameplay/StageModels.h"
#include "gameplay/StatsHandler.h"
#include "platform/scene/engine.h"
#include "platform/tween/tweens.h"

namespace Endings {

int Band() { return StatsHandler::Instance()->HealthBand(); }
int GroomIndex() {
    using KZ::Hypercasual::Data::DataConstants;
    const int groom = DataConstants::GroomNo();
    if (groom >= 0 && groom <= 2) return groom;
    // A saved game edited or damaged by hand: another number would show no
    // husband and fail every frame of the endings that stage him. The first is
    // what an install that never ended a Dating level has; writing it back
    // makes this one line.
    plat::Engine::current().log().warning("Endings: the husband choice GroomNo holds " + std::to_string(groom) +
                                          ", outside 0 to 2; it reads as 0");
    DataConstants::GroomNo(0);
    return 0;
}

void Show(const plat::Ref<plat::Object>& o) { o->set_active(true); }
void Show(const plat::Ref<plat::Animator>& a) { a->object().set_active(true); }

void PlayEndingPose(const plat::Ref<plat::Animator>& a, int band) {
    a->set_float(StageModels::EndingStatus, static_cast<float>(band));
    a->set_trigger(StageModels::Ending);
}

void CloseCurtain(const plat::Ref<plat::Animator>& curtain) {
    if (!curtain->enabled()) curtain->set_enabled(true);
}

void PlayStagePoses(StageModels& models, int band) {
    PlayEndingPose(models.animator, band);
    PlayEndingPose(models.Child(), band);
}

void TurnToSpot(HeroineRun& run) {
    plat::Object& spot = run.FinalSpot();
    run.engine()
        .service<plat::Tweens>()
        .rotate(*run.object().child(0), spot.euler(), 0.3f)
        .on_complete(run.ThenEndEvent());
}

}  // namespace Endings
