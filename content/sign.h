#pragma once
// The sign a gate, pickup or obstacle shows on the track: the look of its "Label"
// child, with the caption a player reads ("Date Dress") and whether taking it is
// good or bad. The player reads it as a person reads the screen, and the scripted
// run names what the heroine took by it.
#include "content/Visual.h"
#include "platform/scene/object.h"

namespace content {

// None when the thing shows no sign (an environment gate hides its sign once its
// pair has been taken), unless asked for the sign of something already taken and hidden.
const Visual* sign_of(const plat::Object& thing, bool evenHidden = false);

}  // namespace content
