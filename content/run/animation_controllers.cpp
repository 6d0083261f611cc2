/*
 * Describes three animator controllers as data: parameters, one layer, its states and the
 * transitions between them. Each function builds its controller on the first call and hands the
 * same shared object to every later caller. States, transitions and conditions refer to each other
 * by name, so a renamed state or parameter has to change everywhere it is mentioned.
 */
#include "content/run/animation_controllers.h"

namespace content::run {

using plat::AnimCondition;
using plat::AnimLayer;
using plat::AnimParameter;
using plat::AnimState;
using plat::AnimTransition;
using plat::ConditionMode;
using plat::ParamKind;

std::shared_ptr<const plat::AnimatorController> character_controller() {
    // A function-local static is initialised once, even when threads call at the same time.
    // Callers get a pointer to const, because an edit would reach every animator that shares it.
    static const auto controller = [] {
        auto c = std::make_shared<plat::AnimatorController>();
        c->name = "Character";
        // Only "Play", "Spin", "Stumble" and "Ending" drive the transitions below. The names are
        // lookup keys, so their spelling must stay as it is for the code that writes them.
        const std::pair<const char*, ParamKind> params[] = {
            {"Movement", ParamKind::Float},     {"Play", ParamKind::Bool},
            {"Spin", ParamKind::Trigger},       {"SpinIndex", ParamKind::Float},
            {"Stumble", ParamKind::Trigger},    {"StumbleIndex", ParamKind::Float},
            {"FinalEnding", ParamKind::Int},    {"BoyfriendFinaEndingIndex", ParamKind::Float},
            {"GroomStatus", ParamKind::Float},  {"GroomLevelEnding", ParamKind::Bool},
            {"EndingStatus", ParamKind::Float}, {"Ending", ParamKind::Trigger},
            {"CareerEnding", ParamKind::Float}, {"Seagway", ParamKind::Bool},
            {"BabyCart", ParamKind::Bool},      {"RacingCar", ParamKind::Bool},
            {"Scooty", ParamKind::Bool},        {"RollerSkates", ParamKind::Bool},
            {"Skateboard", ParamKind::Bool},    {"FinalAction", ParamKind::Trigger},
            {"Pass", ParamKind::Trigger},       {"CloseBook", ParamKind::Trigger},
            {"IdleIndex", ParamKind::Float},
        };
        for (auto [name, kind] : params) c->parameters.push_back(AnimParameter{name, kind, 0});
        AnimLayer base;
        base.name = "Base";
        base.entry = "Idle";
        base.states = {AnimState{"Idle", 2.0f, true, 1, {}}, AnimState{"Run", 0.8f, true, 1, {}},
                       AnimState{"Spin", 0.8f, false, 1, {}}, AnimState{"Stumble", 0.9f, false, 1, {}},
                       AnimState{"Ending", 3.0f, true, 1, {}}};
        // The empty source name means any state, so "Ending" can start from wherever the character
        // is, and no transition leads out of it again. Spins and stumbles start from "Run" only
        // and return there without a condition. If "Play" is cleared during a spin, the path is
        // therefore Spin, Run, Idle.
        base.transitions = {
            AnimTransition{"", "Ending", {AnimCondition{"Ending", ConditionMode::If, 0}}, std::nullopt},
            AnimTransition{"Idle", "Run", {AnimCondition{"Play", ConditionMode::If, 0}}, std::nullopt},
            AnimTransition{"Run", "Spin", {AnimCondition{"Spin", ConditionMode::If, 0}}, std::nullopt},
            AnimTransition{"Run", "Stumble", {AnimCondition{"Stumble", ConditionMode::If, 0}}, std::nullopt},
            AnimTransition{"Spin", "Run", {}, std::nullopt},
            AnimTransition{"Stumble", "Run", {}, std::nullopt},
            AnimTransition{"Run", "Idle", {AnimCondition{"Play", ConditionMode::IfNot, 0}}, std::nullopt},
        };
        c->layers.push_back(std::move(base));
        return c;
    }();
    return controller;
}

std::shared_ptr<const plat::AnimatorController> curtain_controller() {
    static const auto controller = [] {
        auto c = std::make_shared<plat::AnimatorController>();
        c->name = "Curtains";
        c->parameters.push_back(AnimParameter{"Open", ParamKind::Trigger, 0});
        c->parameters.push_back(AnimParameter{"Status", ParamKind::Int, 0});
        AnimLayer base;
        base.name = "Base";
        base.entry = "Closing";
        base.states = {AnimState{"Closing", 0.5f, false, 1, {}}, AnimState{"Opening", 0.5f, false, 1, {}}};
        // Nothing leads back from "Opening" to "Closing", so the curtains close again only when
        // the controller is entered anew.
        base.transitions = {AnimTransition{"", "Opening", {AnimCondition{"Open", ConditionMode::If, 0}}, std::nullopt}};
        c->layers.push_back(std::move(base));
        return c;
    }();
    return controller;
}

std::shared_ptr<const plat::AnimatorController> couple_controller() {
    static const auto controller = [] {
        auto c = std::make_shared<plat::AnimatorController>();
        c->name = "HoneymoonCouple";
        AnimLayer base;
        base.name = "Base";
        base.entry = "Walk";
        // The walk tells the runner once, at its first step; then the couple holds.
        AnimState walk{"Walk", 1.0f, false, 1, {}};
        // The event sits at time 0 of a state that does not loop, so one walk raises it once. It
        // must be added before the next line, which copies the state into the list.
        walk.events.push_back(plat::AnimEvent{0.0f, "StartMoving", {}});
        base.states = {walk, AnimState{"Hold", 1.0f, true, 1, {}}};
        // The couple has no parameters: the walk passes into "Hold" without a condition, and
        // "Hold" loops with no way out.
        base.transitions = {AnimTransition{"Walk", "Hold", {}, std::nullopt}};
        c->layers.push_back(std::move(base));
        return c;
    }();
    return controller;
}

}  // namespace content::run
