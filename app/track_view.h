#pragma once
// What the player sees of the track ahead: every live gate, pickup and obstacle
// with where it stands, how wide it is and what its sign says (good, bad or
// neither), read from the scene the way a person reads the screen.
#include <string>
#include <vector>

#include "content/sign.h"
#include "platform/core/ref.h"
#include "platform/scene/object.h"

namespace plat {
class Engine;
}

namespace app {

struct Sight {
    plat::Ref<plat::Object> thing;
    float z = 0;                // along the track
    float near = 0, far = 0;    // extent along the track of what the heroine would touch
    float left = 0, right = 0;  // lateral extent
    content::Verdict verdict = content::Verdict::Neutral;
    bool cash = false;
    bool asksForAd = false;  // taking it plays a rewarded ad first
    std::string caption;     // what it says on the track
    float centre() const { return (left + right) / 2; }
};

// Every live thing on the track, in track order. A career pickup shows its new
// look once the career is chosen, and reads as that look says.
std::vector<Sight> look_at_track(plat::Engine& engine);

}  // namespace app
