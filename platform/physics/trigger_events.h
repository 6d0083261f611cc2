#pragma once
// Scene-bound events for a trigger volume: the scene wires what happens when a
// body enters or leaves it (a named method of any component, given the other
// object), so game code that only offers public trigger methods can be reached.
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/ui/scene_event.h"

namespace plat {

class TriggerEvents : public Component {
public:
    SceneEvent<Object*> onTriggerEnter;
    SceneEvent<Object*> onTriggerExit;

    void on_trigger_contact(Object& other) override { onTriggerEnter.invoke(&other); }
    void on_trigger_exit(Object& other) override { onTriggerExit.invoke(&other); }
};

}  // namespace plat
