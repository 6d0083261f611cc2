/*
 * Walks a thing's direct children in order and returns the first eligible "Label" child's Visual,
 * or null.
 */
#include "content/sign.h"

namespace content {

const Visual* sign_of(const plat::Object& thing, bool evenHidden) {
    for (const plat::Object* child : thing.children())
        if (child->name() == "Label" && (evenHidden || child->active_in_hierarchy()))
            if (auto* v = child->get<Visual>()) return v;
    return nullptr;
}

}  // namespace content
