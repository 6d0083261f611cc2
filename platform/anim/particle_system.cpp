/*
 * Keeps a playing flag, a clock and a play counter, with the clock moved by the animation service
 * through advance(). Registration follows enabling, so a disabled system gets no steps.
 */
#include "platform/anim/particle_system.h"

#include "platform/anim/animation_system.h"
#include "platform/scene/engine.h"

namespace plat {

void ParticleSystem::play_self() {
    playing_ = true;
    time_ = 0;
    ++plays_;
}

// Only a system that is enabled on an active object can play.
void ParticleSystem::play(bool with_children) {
    if (!with_children) {
        if (is_active_and_enabled()) play_self();
        return;
    }
    for (ParticleSystem* p : object().get_all_in_children<ParticleSystem>())
        if (p->is_active_and_enabled()) p->play_self();
}

void ParticleSystem::stop(bool with_children) {
    if (!with_children) {
        // The clock keeps its value after a stop; the next play sets it to 0.
        playing_ = false;
        return;
    }
    for (ParticleSystem* p : object().get_all_in_children<ParticleSystem>(true)) p->playing_ = false;
}

void ParticleSystem::advance(float dt) {
    if (!playing_) return;
    time_ += dt;
    // A looping system's clock runs on past the duration without wrapping.
    if (settings_.duration && !settings_.loop && time_ >= *settings_.duration) playing_ = false;
}

void ParticleSystem::on_enable() {
    engine().service<AnimationSystem>().add(*this);
    if (settings_.play_on_awake) play_self();
}

void ParticleSystem::on_disable() {
    // Enabling the system again does not resume it unless play_on_awake is set.
    playing_ = false;
    engine().service<AnimationSystem>().remove(*this);
}

}  // namespace plat
