#pragma once
// Calls on a point that ask the rig in charge to focus on it. The rig's focus
// queue is never fed, so each of them only runs its callback, at once.
#include <functional>

#include "platform/core/ref.h"
#include "platform/scene/object.h"

class CameraCallsExtensions {
public:
    using Callback = std::function<void()>;

    static void DoFocus(plat::Ref<plat::Object> point);
    static void DoFocus(plat::Ref<plat::Object> point, Callback onReached);
    static void DoFocus(plat::Ref<plat::Object> point, float stayTime);
    static void DoFocus(plat::Ref<plat::Object> point, float stayTime, Callback onReached);
    // Stays on the point until the next focus request.
    static void DoFocusStay(plat::Ref<plat::Object> point);
    static void DoFocusStay(plat::Ref<plat::Object> point, Callback onReached);
};
