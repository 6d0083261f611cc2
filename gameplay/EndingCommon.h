#pragma once
// What every stage's ending shares: the health band and the groom index, read at
// each use, the "Ending" pose with its band, and the turn onto the final spot.
#include <cstddef>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/errors.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/object.h"

class HeroineRun;
class StageModels;

namespace Endings {

// The local rotation that turns a model of the heroine's rig to face the camera.
inline constexpr plat::Vec3 kFaceCamera{0, 180, 0};

// Band of the current health (framework/Data/HealthRule.h): 0 bad, 1 average, 2 good.
int Band();
// The husband choice stored at the end of the Dating level, 0 to 2.
int GroomIndex();

template <class T>
T& At(std::vector<T>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) throw plat::ArgumentOutOfRange("index", index);
    return list[static_cast<std::size_t>(index)];
}

void Show(const plat::Ref<plat::Object>& o);
void Show(const plat::Ref<plat::Animator>& a);
// "EndingStatus" = band, then the "Ending" trigger.
void PlayEndingPose(const plat::Ref<plat::Animator>& a, int band);
// Curtains: closing is enabling the controller, opening is its "Open" trigger.
void CloseCurtain(const plat::Ref<plat::Animator>& curtain);
// The mother, then the child of the stage, strike the ending pose of the band.
void PlayStagePoses(StageModels& models, int band);
// The arrival of the stages without a choreography of their own: the root's
// first child turns to the final spot's orientation, then the end event.
void TurnToSpot(HeroineRun& run);

}  // namespace Endings
