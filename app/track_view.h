#pragma once
// What the player sees of the track ahead: every live gate, pickup and obstacle
// with where it stands, how wide it is and what its sign says (good, bad or
// neither), read from the scene the way a person reads the screen.
//
// The things on a level's track are all placed before its run starts, and none
// moves along it, so the view takes them in once a level, in track order, and
// each look reads only the stretch ahead of her: a level's hundred things cost a
// look the handful she is coming up to.
#include <cstddef>
#include <string>
#include <vector>

#include "content/sign.h"
#include "platform/core/ref.h"
#include "platform/physics/collider.h"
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

class TrackView {
public:
    // Takes in the level about to be run: the things on its track, and her colliders.
    void take_in(plat::Engine& engine, plat::Object& her);
    bool taken_in() const { return taken_; }
    // Forgets the level (the next one is taken in when its run starts).
    void clear();

    // Every live thing from just behind `z` to `ahead` beyond it, in track order. A
    // career pickup shows its new look once the career is chosen, and reads as that
    // look says.
    const std::vector<Sight>& look(float z, float ahead);
    // What the last look saw.
    const std::vector<Sight>& seen() const { return sights_; }
    // How far her colliders reach to either side of her, as they stand now.
    float reach() const;

private:
    struct Thing {
        plat::Ref<plat::Object> object;
        std::vector<plat::Ref<plat::Collider>> colliders;  // in its subtree, shown or not
        float z = 0;
    };
    bool sight_of(const Thing& thing, Sight& s) const;

    bool taken_ = false;
    std::vector<Thing> things_;  // by z where taken in, then in scene order
    float deepest_ = 0;          // the most any thing's volumes reach beyond its z
    std::size_t passed_ = 0;     // things_ before this are behind her for good
    std::vector<Sight> sights_;
    plat::Ref<plat::Object> her_;
    std::vector<plat::Ref<plat::Collider>> hers_;
};

}  // namespace app
