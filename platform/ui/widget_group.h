#pragma once
// A group of widgets faded and switched as one: its alpha multiplies the alpha
// of every widget under it, and a group that is not interactable turns off every
// button under it.
#include "platform/scene/component.h"

namespace plat {

class Object;

class WidgetGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocks_raycasts = true;
    // Stops the effect of groups further up the hierarchy.
    bool ignore_parent_groups = false;

    void set_alpha(float a) { alpha = a; }
};

// Product of the alphas of the enabled groups on `o` and its ancestors.
float group_alpha(const Object& o);
// False when an enabled group on `o` or an ancestor is not interactable.
bool groups_allow_interaction(const Object& o);
// False when an enabled group on `o` or an ancestor lets presses through.
bool groups_block_raycasts(const Object& o);

}  // namespace plat
