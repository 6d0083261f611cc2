/*
 * Collects tagged scene objects that carry a handler into a list of sights sorted by z. Each one's
 * extent is the union of its enabled trigger boxes, and its verdict comes from its sign unless the
 * handler's own markers say otherwise. Nothing is kept between calls, so each call reads the scene
 * afresh.
 */
#include "app/track_view.h"

#include <algorithm>
#include <limits>

#include "gameplay/ObstacleHandler.h"
#include "platform/physics/collider.h"
#include "platform/scene/engine.h"

namespace app {

namespace {

using KZ::Hypercasual::LevelGenerator::ObstacleName;

bool shown(const plat::Ref<plat::Object>& o) { return o && o->active_in_hierarchy(); }

}  // namespace

std::vector<Sight> look_at_track(plat::Engine& engine) {
    std::vector<Sight> out;
    for (plat::Object* o : engine.find_all_with_tag("Obstacle")) {
        auto* handler = o->get<ObstacleHandler>();
        if (!handler) continue;
        Sight s;
        s.thing = o->ref();
        s.z = o->position().z;
        // Starts inverted so that the first box replaces all four values; with no enabled trigger,
        // left stays above right and the object is dropped below.
        s.left = s.near = std::numeric_limits<float>::max();
        s.right = s.far = std::numeric_limits<float>::lowest();
        for (auto* c : o->get_all_in_children<plat::Collider>())
            if (c->enabled() && c->is_trigger()) {
                plat::Aabb b = c->bounds();
                s.left = std::min(s.left, b.min.x);
                s.right = std::max(s.right, b.max.x);
                s.near = std::min(s.near, b.min.z);
                s.far = std::max(s.far, b.max.z);
            }
        if (s.left > s.right) continue;  // nothing she could touch
        if (const content::Visual* sign = content::sign_of(*o)) {
            s.verdict = sign->verdict;
            s.caption = sign->label;
        }
        if (shown(handler->Positive)) s.verdict = content::Verdict::Good;
        // Tested last, so Bad wins when both markers are showing.
        if (shown(handler->Negative)) s.verdict = content::Verdict::Bad;
        s.cash = handler->obstacleName == ObstacleName::Cash;
        s.asksForAd = handler->isAdBased;
        out.push_back(std::move(s));
    }
    std::sort(out.begin(), out.end(), [](const Sight& a, const Sight& b) { return a.z < b.z; });
    return out;
}

}  // namespace app
