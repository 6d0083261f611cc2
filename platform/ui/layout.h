#pragma once
// Keeps the anchored positions of a subtree of widgets while their parent's
// rectangle changes.
#include <functional>

namespace plat {

class Object;

// Runs `change` (which alters `parent`'s rectangle) and then puts every widget
// under `parent` back at the anchored position it had before.
void keep_children_layout(Object& parent, const std::function<void()>& change);

}  // namespace plat
