/*
 * Applies a gate's effect on the surroundings: weather objects, career obstacles, the rug roll-out
 * and the reveal of the props listed under the gate. Props placed in the scene join the lists
 * through AddInEnvoirnment, and Reveal plays them in list order. A rug gate does two things:
 * StartRugRollOut sets the path and the flag that on_frame uses to move the rug over the next
 * frames, and Reveal then shows the listed rugs.
 */
#include "levelgen/EnvoirnmentPropManager.h"

#include <algorithm>
#include <stdexcept>

#include "levelgen/CurrentLevel.h"
#include "platform/scene/engine.h"

namespace KZ::Hypercasual::LevelGenerator {

PropManager& PropManager::Live() { return EnvoirnmentPropManager::Instance().checked(); }

void EnvoirnmentPropManager::on_first_frame() { isCareerSelected = false; }

// A case that returns has done its whole work; one that breaks goes on to Reveal, as does any gate
// without a case of its own.
void EnvoirnmentPropManager::OnEnviornmentChanges(ObstacleName gate) {
    switch (gate) {
        case ObstacleName::GoodRug:
        case ObstacleName::BadRug: StartRugRollOut(gate); break;
        case ObstacleName::RainyWeather:
            rainy->set_active(true);
            sunny->set_active(false);
            night->set_active(false);
            return;
        case ObstacleName::SunnyWeather:
            rainy->set_active(false);
            sunny->set_active(true);
            night->set_active(false);
            return;
        case ObstacleName::Fireworks:
            if (fireworks) {
                fireworks->set_active(true);
                OnFireworksLit();
            }
            break;
        case ObstacleName::NightDay:
            rainy->set_active(false);
            sunny->set_active(false);
            night->set_active(true);
            return;
        case ObstacleName::WindGate: windy->set_active(true); return;
        case ObstacleName::ScientistCareer:
        case ObstacleName::InfluencerCareer:
            careerSelected = gate == ObstacleName::ScientistCareer ? ObstacleCategory::ScientistCareer
                                                                   : ObstacleCategory::InfluencerCareer;
            for (auto& obstacle : careerObstacles) obstacle->ChangeCareerBased(careerSelected);
            OnCareerChosen(careerSelected);
            return;
        default: break;
    }
    Reveal(gate);
}

void EnvoirnmentPropManager::Reveal(ObstacleName gate) {
    auto entry = std::find_if(envoirnments.begin(), envoirnments.end(),
                              [gate](const Envoirnments& e) { return e.name == gate; });
    if (entry == envoirnments.end()) return;
    const auto props = entry->envoirnmentHandlers;  // a reveal may register more props
    for (std::size_t i = 0; i < props.size(); ++i)
        props[i]->OnEnvoirnmentSuccess(static_cast<int>(i), i + 1 == props.size());
}

void EnvoirnmentPropManager::StartRugRollOut(ObstacleName gate) {
    auto entry = std::find_if(envoirnments.begin(), envoirnments.end(),
                              [gate](const Envoirnments& e) { return e.name == gate; });
    if (entry == envoirnments.end()) return;
    // An entry authored in the scene may list no rug at all: report it instead of
    // reading past the end of the list.
    if (entry->envoirnmentHandlers.empty())
        throw std::runtime_error("EnvoirnmentPropManager: the " + plat::name_of(gate) +
                                 " entry lists no rug to roll out");
    auto& first = entry->envoirnmentHandlers.front()->object();
    auto& last = entry->envoirnmentHandlers.back()->object();
    startPos = first.position();
    // The path starts 3 before the first rug and ends 1 past the last: rugs at z 10 and 30 give a
    // run from 7 to 31. The hider's z scale is the last rug's z, 30, taken before the 1 is added.
    startPos.z -= 3;
    rugHidder->set_position(startPos);
    endPos = last.position();
    rugHidder->set_local_scale({12, 0, endPos.z});
    rugHidder->set_active(true);
    // Changed after the hider is placed, so the hider begins at the first rug's height, while the
    // rug, and the path on_frame follows, start at 0.6.
    startPos.y = 0.6f;
    auto& rug = gate == ObstacleName::GoodRug ? goodRug : badRug;
    rug->object().set_position(startPos);
    rug->object().set_active(true);
    isRugMove = true;
    endPos.z += 1;
}

void EnvoirnmentPropManager::on_frame() {
    if (!isRugMove) return;
    if (moveT < 1) {
        moveT += static_cast<float>(engine().time().delta()) / moveTimer;
        // A long frame can carry moveT past 1, say from 0.97 to 1.02; the clamp lands the rug
        // exactly at the end, and the next frame takes the finishing branch below.
        const float t = plat::clamp01(moveT);
        rugHidder->set_position(startPos + (endPos - startPos) * t);
        // No field remembers the gate: the active object tells which rug is rolling, the good one
        // winning if both are.
        auto& rug = goodRug->object().active_in_hierarchy() ? goodRug : badRug;
        rug->set_blend_shape_weight(0, 100 * t);
        const plat::Vec3 at = rugHidder->position();
        rug->object().set_position({at.x, 0.6f, at.z});
        return;
    }
    goodRug->object().set_active(false);
    badRug->object().set_active(false);
    // Without the reset the next rug gate would finish on its first frame.
    moveT = 0;
    isRugMove = false;
}

void EnvoirnmentPropManager::AddInEnvoirnment(EnvoirnmentHandler* envprop) {
    plat::Ref<EnvoirnmentHandler> ref(envprop);
    for (auto& entry : envoirnments) {
        if (entry.name == ref->ObstacleName) {
            // List order is reveal order, so the prop registered last is the one flagged isLast.
            entry.envoirnmentHandlers.push_back(ref);
            return;
        }
    }
    envoirnments.push_back({ref->ObstacleName, {ref}});
}

void EnvoirnmentPropManager::ActivateLevelGround() {
    const auto type = CurrentLevel::CurrentLevelType();
    // Relies on the order of LevelType: a stage numbered from Dating to Adult, both included, gets
    // the water.
    if (static_cast<int>(type) >= static_cast<int>(LevelType::Dating) &&
        static_cast<int>(type) <= static_cast<int>(LevelType::Adult))
        water->set_active(true);
}

}  // namespace KZ::Hypercasual::LevelGenerator
