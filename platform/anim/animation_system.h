#pragma once
// Runs the animation step of every frame, in game time: animators (transitions,
// timed events, IK passes), then look-at constraints, then particle systems.
// Everything is stepped in creation order, so runs repeat exactly.
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/service.h"

namespace plat {

class Engine;
class Animator;
class Component;
class LookAtConstraint;
class ParticleSystem;

class AnimationSystem : public Service {
public:
    explicit AnimationSystem(Engine& engine);

    void step(float dt);
    void frame_step();  // step by the frame's game-time delta

    // Kept current by the components' enable and disable hooks.
    void add(Animator& a);
    void remove(Animator& a);
    void add(LookAtConstraint& c);
    void remove(LookAtConstraint& c);
    void add(ParticleSystem& p);
    void remove(ParticleSystem& p);

private:
    Engine& engine_;
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<LookAtConstraint>> constraints_;
    std::vector<Ref<ParticleSystem>> particles_;
    std::vector<Component*> spare_;  // the storage of a step's snapshot, kept between steps
};

}  // namespace plat
