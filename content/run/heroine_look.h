#pragma once
// The heroine's look as the scene shows it, in words: what every dressing handler
// on a shown model wears now, the make-over items and ride she has on, and the
// angel wings, and what an earned ad put on her. Read from the objects that are
// shown, so it tells what a player sees.
#include <string>
#include <vector>

namespace plat {
class Object;
}

namespace content::run {

struct HeroineLook {
    // Role and the names shown for it ("dress", {"Date Dress"}), in a fixed order:
    // dress, legs, hair, shoes, the child's outfit, make-up, reward, ride, wings.
    std::vector<std::pair<std::string, std::vector<std::string>>> parts;

    // The names shown for a role; empty when nothing is.
    std::vector<std::string> of(const std::string& role) const;
    // "dress Date Dress, hair Salon Hair, ..., ride none, wings none".
    std::string text() const;
};

// The look of the heroine rig whose root is `heroine`.
HeroineLook look_of(const plat::Object& heroine);

}  // namespace content::run
