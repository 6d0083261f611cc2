/*
 * Keeps the obstacles of one level in a list sorted by z and turns the stretch around the runner
 * into Sights read from the scene's present state. take_in fills the list, look walks it from a
 * cursor that only moves forward, and sight_of reads each candidate's colliders, sign and flags
 * afresh. The cursor goes back to the start only through clear, so between two take_ins the z
 * given to look must not fall back.
 */
#include "app/track_view.h"

#include <algorithm>
#include <limits>

#include "gameplay/ObstacleHandler.h"
#include "platform/scene/engine.h"

namespace app {

namespace {

using KZ::Hypercasual::LevelGenerator::ObstacleName;

// Room behind her beyond the deepest thing, so what she is still passing
// through (her own reach included) stays in view.
constexpr float kBehind = 4.0f;

bool shown(const plat::Ref<plat::Object>& o) { return o && o->active_in_hierarchy(); }

// A collider as the scene shows it now: alive, enabled and on a shown object.
plat::Collider* live(const plat::Ref<plat::Collider>& ref) {
    plat::Collider* c = ref.get();
    return c && c->enabled() && c->object().active_in_hierarchy() ? c : nullptr;
}

std::vector<plat::Ref<plat::Collider>> colliders_under(const plat::Object& o) {
    std::vector<plat::Ref<plat::Collider>> out;
    for (plat::Collider* c : o.get_all_in_children<plat::Collider>(true)) out.emplace_back(c);
    return out;
}

}  // namespace

void TrackView::clear() {
    taken_ = false;
    things_.clear();
    deepest_ = 0;
    passed_ = 0;
    sights_.clear();
    her_.reset();
    hers_.clear();
}

void TrackView::take_in(plat::Engine& engine, plat::Object& her) {
    clear();
    taken_ = true;
    her_ = her.ref();
    hers_ = colliders_under(her);
    for (plat::Object* o : engine.find_all_with_tag("Obstacle")) {
        if (!o->get<ObstacleHandler>()) continue;
        Thing t{o->ref(), colliders_under(*o), o->position().z};
        // Measured from the thing's own z: a thing at 50 whose trigger ends at 53 raises this to
        // at least 3.
        for (auto& ref : t.colliders)
            if (ref->is_trigger()) deepest_ = std::max(deepest_, ref->bounds().max.z - t.z);
        things_.push_back(std::move(t));
    }
    // look stops at the first thing out of range and moves its cursor by z, so both rely on this
    // order.
    std::stable_sort(things_.begin(), things_.end(), [](const Thing& a, const Thing& b) { return a.z < b.z; });
}

bool TrackView::sight_of(const Thing& thing, Sight& s) const {
    plat::Object* o = thing.object.get();
    if (!o || !o->active_in_hierarchy()) return false;
    auto* handler = o->get<ObstacleHandler>();
    if (!handler) return false;
    s.thing = thing.object;
    s.z = o->position().z;
    // The box starts inside out, so the first live trigger sets all four sides; with none, left
    // stays above right and the thing is refused below.
    s.left = s.near = std::numeric_limits<float>::max();
    s.right = s.far = std::numeric_limits<float>::lowest();
    for (auto& ref : thing.colliders)
        if (plat::Collider* c = live(ref); c && c->is_trigger()) {
            plat::Aabb b = c->bounds();
            s.left = std::min(s.left, b.min.x);
            s.right = std::max(s.right, b.max.x);
            s.near = std::min(s.near, b.min.z);
            s.far = std::max(s.far, b.max.z);
        }
    if (s.left > s.right) return false;  // nothing she could touch
    // look reuses one Sight for all candidates, so verdict and caption are reset here, or an
    // unsigned thing would keep the sign of the one before.
    s.verdict = content::Verdict::Neutral;
    s.caption.clear();
    if (const content::Visual* sign = content::sign_of(*o)) {
        s.verdict = sign->verdict;
        s.caption = sign->label;
    }
    // What the handler shows overrides the sign, and Negative is tested last, so it wins when both
    // are shown.
    if (shown(handler->Positive)) s.verdict = content::Verdict::Good;
    if (shown(handler->Negative)) s.verdict = content::Verdict::Bad;
    s.cash = handler->obstacleName == ObstacleName::Cash;
    s.asksForAd = handler->isAdBased;
    return true;
}

// With deepest_ at 3, a thing taken in at z 50 is dropped once z passes 57 (50 + 3 + 4). The
// vector returned is refilled by the next look.
const std::vector<Sight>& TrackView::look(float z, float ahead) {
    while (passed_ < things_.size() && things_[passed_].z + deepest_ + kBehind < z) ++passed_;
    sights_.clear();
    Sight s;
    for (std::size_t i = passed_; i < things_.size() && things_[i].z <= z + ahead; ++i)
        if (sight_of(things_[i], s)) sights_.push_back(s);
    // things_ is ordered by the z noted at take_in, while a Sight carries the present z, so the
    // order is made again.
    std::stable_sort(sights_.begin(), sights_.end(), [](const Sight& a, const Sight& b) { return a.z < b.z; });
    return sights_;
}

float TrackView::reach() const {
    plat::Object* her = her_.get();
    if (!her) return 0;
    const float x = her->position().x;
    float reach = 0;
    for (auto& ref : hers_)
        if (plat::Collider* c = live(ref)) {
            plat::Aabb b = c->bounds();
            // The wider side counts: at x 1, bounds from 0.6 to 1.5 give 0.5.
            reach = std::max({reach, b.max.x - x, x - b.min.x});
        }
    return reach;
}

}  // namespace app
