/*
 * Runs two endless cycles per pile, one swaying and one turning. Each leg is a tween whose
 * completion calls the method for the opposite leg, so no per-frame update is needed; Move only
 * starts the first legs and staggers them.
 */
#include "gameplay/LevelCashMovment.h"

#include "platform/scene/engine.h"
#include "platform/tween/tweens.h"

namespace {

constexpr plat::Vec3 kTurnedAround{0, 180, 0};
constexpr plat::Vec3 kFacingOn{0, 0, 0};

// The completion of one leg starts the next leg of the same pile, as long as
// the component that runs the cycle is there.
std::function<void()> Then(LevelCashMovment& self, plat::Object& pile, LevelCashMovment::Leg next) {
    return [owner = plat::Ref<LevelCashMovment>(&self), p = &pile, next] {
        if (LevelCashMovment* m = owner.get()) (m->*next)(*p);
    };
}

}  // namespace

void LevelCashMovment::Move() {
    const std::size_t n = cashPiles.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Counts from the end of the row: with three piles and a delay of 0.5, pile 2 starts at 0,
        // pile 1 at 0.5 and pile 0 at 1.
        plat::Object& pile = *cashPiles[n - 1 - i];
        const double wait = static_cast<double>(delayTime) * static_cast<double>(i);
        // Both cycles get the same wait, so a pile begins to sway and turn together.
        SwayTo(pile, leftPoint, &LevelCashMovment::MoveRight).delay(wait);
        TurnTo(pile, kTurnedAround, &LevelCashMovment::RotateRight).delay(wait);
    }
    // Cleared only after the loop, because every wait is computed from it.
    delayTime = 0;
}

// Each method names the leg it runs and passes its opposite as the next.
void LevelCashMovment::MoveRight(plat::Object& pile) { SwayTo(pile, rightPoint, &LevelCashMovment::MoveLeft); }
void LevelCashMovment::MoveLeft(plat::Object& pile) { SwayTo(pile, leftPoint, &LevelCashMovment::MoveRight); }
void LevelCashMovment::RotateRight(plat::Object& pile) { TurnTo(pile, kFacingOn, &LevelCashMovment::RotateLeft); }
void LevelCashMovment::RotateLeft(plat::Object& pile) { TurnTo(pile, kTurnedAround, &LevelCashMovment::RotateRight); }

// Returns the handle so that Move can delay the first leg; later legs start without a wait.
plat::TweenHandle LevelCashMovment::SwayTo(plat::Object& pile, const plat::Ref<plat::Object>& marker, Leg next) {
    return engine()
        .service<plat::Tweens>()
        .move_axis(pile, plat::Axis::X, marker->position().x, movementSpeed)
        .linear()
        .on_complete(Then(*this, pile, next));
}

plat::TweenHandle LevelCashMovment::TurnTo(plat::Object& pile, plat::Vec3 euler, Leg next) {
    return engine()
        .service<plat::Tweens>()
        .rotate(pile, euler, rotationSpeed)
        .linear()
        .on_complete(Then(*this, pile, next));
}
