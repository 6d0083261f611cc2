#include "gameplay/EndingCommon.h"

#include "framework/Data/DataConstants.h"
#include "gameplay/AnimationHandler.h"
#include "gameplay/StatsHandler.h"

namespace Endings {

int Band() { return StatsHandler::Band(StatsHandler::Instance()->healthDefaultValue); }
int GroomIndex() { return KZ::Hypercasual::Data::DataConstants::GroomNo(); }

void Show(const plat::Ref<plat::Object>& o) { o->set_active(true); }
void Show(const plat::Ref<plat::Animator>& a) { a->object().set_active(true); }

void PlayEndingPose(const plat::Ref<plat::Animator>& a, int band) {
    a->set_float(AnimationHandler::EndingStatus, static_cast<float>(band));
    a->set_trigger(AnimationHandler::Ending);
}

void CloseCurtain(const plat::Ref<plat::Animator>& curtain) {
    if (!curtain->enabled()) curtain->set_enabled(true);
}

}  // namespace Endings
