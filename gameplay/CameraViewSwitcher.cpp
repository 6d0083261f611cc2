/*
 * Turns the player's passage through a trigger into view switches on the camera rig. Entering and
 * leaving both measure on which side of the switcher the object stands, and that side picks
 * between the switcher's own view and the remembered one. The remembered view is written only on
 * an entry from behind, so later passes rely on it.
 */
#include "gameplay/CameraViewSwitcher.h"

#include <algorithm>
#include <cmath>

#include "gameplay/CameraManager.h"
#include "platform/core/errors.h"

namespace {

// The scene hands the passing object on; an unwired argument is a scene fault.
plat::Vec3 PositionOf(const plat::Object* o) {
    if (!o) throw plat::MissingReference("the object passing the view switcher");
    return o->position();
}

}  // namespace

void CameraViewSwitcher::describe(plat::Methods& m) {
    m.method("TriggerEnter", &CameraViewSwitcher::TriggerEnter);
    m.method("TriggerExit", &CameraViewSwitcher::TriggerExit);
    m.method("TriggerStay", &CameraViewSwitcher::TriggerStay);
}

// A player 2 units straight behind gives a dot product of -2 over lengths of 2, so a cosine of -1
// and 180 degrees.
float CameraViewSwitcher::ContactAngle(plat::Vec3 player) const {
    const plat::Vec3 from = object().forward();
    const plat::Vec3 to = player - object().position();
    const float lengths = std::sqrt(plat::dot(from, from) * plat::dot(to, to));
    // A player exactly on the switcher has no direction; 0 avoids the division and counts as in
    // front.
    if (lengths < 1e-15f) return 0;
    // Rounding can push the quotient just past 1, where acos would give NaN.
    const float cosine = std::clamp(plat::dot(from, to) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * plat::kRad2Deg;
}

void CameraViewSwitcher::TriggerEnter(plat::Object* entering) {
    if (ContactAngle(PositionOf(entering)) > 90) {
        // Must be read before the switch below, which changes the current view.
        _previousCameraViewType = CameraManager::CurrentCameraType();
        SwitchToNewView();
    } else {
        SwitchToPreviousView();
    }
}

void CameraViewSwitcher::TriggerExit(plat::Object* leaving) {
    if (ContactAngle(PositionOf(leaving)) > 90)
        SwitchToPreviousView();
    else
        SwitchToNewView();
}

void CameraViewSwitcher::TriggerStay(plat::Object*) {}

// Skipping a view that is already current keeps the rig from replacing its blend and its stored
// arrival callback.
void CameraViewSwitcher::SwitchToNewView() {
    if (CameraManager::CurrentCameraType() != switchToCameraViewType)
        CameraManager::SwitchToCamera(switchToCameraViewType);
}

void CameraViewSwitcher::SwitchToPreviousView() {
    if (CameraManager::CurrentCameraType() != _previousCameraViewType)
        CameraManager::SwitchToCamera(_previousCameraViewType);
}
