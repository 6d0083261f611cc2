#pragma once
// What every stage's ending shares: the health band and the groom index, read at
// each use, and the "Ending" pose with its band.
#include <cstddef>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/errors.h"
#include "platform/core/ref.h"
#include "platform/scene/object.h"

namespace Endings {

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

}  // namespace Endings
