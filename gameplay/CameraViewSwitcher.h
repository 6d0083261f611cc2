#pragma once
// A gate in the scene that changes the rig's view as the player passes through
// it: coming from behind (along the switcher's forward direction) gives its view,
// which stays on the way out; passing the other way goes back to the view that
// was current at the last entry from behind. Its trigger methods are reached by
// scene-bound events (see TriggerEvents).
#include "gameplay/CameraRigTypes.h"
#include "platform/scene/object.h"

class CameraViewSwitcher : public plat::Component {
public:
    CameraViewType switchToCameraViewType = CameraViewType::Right;

    void TriggerEnter(plat::Object* entering);
    void TriggerExit(plat::Object* leaving);
    void TriggerStay(plat::Object* inside);
    // Degrees (0..180) between the switcher's forward and the way to the player.
    float ContactAngle(plat::Vec3 player) const;
    void SwitchToNewView();
    void SwitchToPreviousView();

    void describe(plat::Methods& m) override;

private:
    CameraViewType _previousCameraViewType = CameraViewType::Forward;
};
