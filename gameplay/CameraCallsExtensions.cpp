/*
 * Funnels the short overloads into two full ones, which pass the request to the rig in charge. A
 * left-out stay time becomes 0 and a left-out callback an empty function; a rig must exist.
 */
#include "gameplay/CameraCallsExtensions.h"

#include "gameplay/CameraManager.h"

void CameraCallsExtensions::DoFocus(plat::Ref<plat::Object> point) { DoFocus(std::move(point), 0, {}); }

void CameraCallsExtensions::DoFocus(plat::Ref<plat::Object> point, Callback onReached) {
    DoFocus(std::move(point), 0, std::move(onReached));
}

void CameraCallsExtensions::DoFocus(plat::Ref<plat::Object> point, float stayTime) {
    DoFocus(std::move(point), stayTime, {});
}

void CameraCallsExtensions::DoFocus(plat::Ref<plat::Object> point, float stayTime, Callback onReached) {
    CameraManager::Rig().AddToFocus(std::move(point), false, stayTime, std::move(onReached));
}

void CameraCallsExtensions::DoFocusStay(plat::Ref<plat::Object> point) { DoFocusStay(std::move(point), {}); }

// The true flag asks for an open-ended stay, so the time passed is 0.
void CameraCallsExtensions::DoFocusStay(plat::Ref<plat::Object> point, Callback onReached) {
    CameraManager::Rig().AddToFocus(std::move(point), true, 0, std::move(onReached));
}
