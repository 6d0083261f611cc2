/*
 * Keeps three lists of enabled components, ordered by creation, and steps them once per frame from
 * the engine's animation phase. Components enter and leave through add and remove, and step works
 * from a snapshot of each list, so callbacks may change the lists while it runs. The three passes
 * share one spare buffer, which works because they run one after another.
 */
#include "platform/anim/animation_system.h"

#include <algorithm>

#include "platform/anim/animator.h"
#include "platform/anim/look_at_constraint.h"
#include "platform/anim/particle_system.h"
#include "platform/scene/engine.h"

namespace plat {
namespace {
template <class T>
void insert_ordered(std::vector<Ref<T>>& list, T& item) {
    Ref<T> r(item);
    // Adding twice is harmless: a second entry would step the component twice per frame.
    if (std::find(list.begin(), list.end(), r) != list.end()) return;
    // Finds the first entry created later, so 5 goes between 3 and 7. A component enabled again
    // returns to its old place instead of the end.
    auto at = std::upper_bound(list.begin(), list.end(), item.creation_index(),
                               [](std::uint64_t idx, const Ref<T>& x) { return x && idx < x->creation_index(); });
    list.insert(at, r);
}
template <class T>
void erase(std::vector<Ref<T>>& list, T& item) {
    // Entries whose target is gone are swept out on the same pass.
    std::erase_if(list, [&](const Ref<T>& r) { return r.get() == &item || !r; });
}
// The list as it stands when the step begins (a step may enable or disable
// others); one destroyed on the way keeps its memory to the end of the frame, so
// a plain pointer and its life are all the snapshot holds.
template <class T, class F>
void each_live(Engine& e, const std::vector<Ref<T>>& list, std::vector<Component*>& spare, const char* where, F fn) {
    // Moving the buffer out keeps its capacity for reuse, and a nested call would find an empty
    // vector rather than overwrite this snapshot.
    std::vector<Component*> snapshot = std::move(spare);
    snapshot.clear();
    for (auto& r : list)
        if (T* t = r.get()) snapshot.push_back(t);
    for (Component* c : snapshot)
        if (T* t = static_cast<T*>(c); t->alive() && t->is_active_and_enabled()) e.guarded(where, [&] { fn(*t); });
    spare = std::move(snapshot);
}
}  // namespace

AnimationSystem::AnimationSystem(Engine& engine) : engine_(engine) {
    engine_.add_phase_hook<&AnimationSystem::frame_step>(Phase::Animation, *this);
}

void AnimationSystem::frame_step() { step(static_cast<float>(engine_.time().delta())); }

void AnimationSystem::step(float dt) {
    // Each pass takes its snapshot when it starts, so a constraint enabled by an animator's event
    // still runs in this step, while an animator enabled that way waits for the next.
    each_live(engine_, animators_, spare_, "animator", [dt](Animator& a) { a.evaluate(dt); });
    each_live(engine_, constraints_, spare_, "look-at constraint", [](LookAtConstraint& c) { c.evaluate(); });
    each_live(engine_, particles_, spare_, "particle system", [dt](ParticleSystem& p) { p.advance(dt); });
}

void AnimationSystem::add(Animator& a) { insert_ordered(animators_, a); }
void AnimationSystem::remove(Animator& a) { erase(animators_, a); }
void AnimationSystem::add(LookAtConstraint& c) { insert_ordered(constraints_, c); }
void AnimationSystem::remove(LookAtConstraint& c) { erase(constraints_, c); }
void AnimationSystem::add(ParticleSystem& p) { insert_ordered(particles_, p); }
void AnimationSystem::remove(ParticleSystem& p) { erase(particles_, p); }

}  // namespace plat
