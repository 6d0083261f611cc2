/*
 * Runs a layered state machine over a shared, read-only controller. Each evaluation enters pending
 * entry states, then per layer tries the transitions, advances the time and fires the events
 * passed, and finally runs the IK passes. Parameters written from outside feed the transition
 * conditions, which are compiled once per controller into flat tables. Events and IK callbacks run
 * foreign code that may disable the animator or swap its controller, so the loops check for this
 * after the calls and stop.
 */
#include "platform/anim/animator.h"

#include <cmath>

#include "platform/anim/animation_system.h"
#include "platform/core/errors.h"
#include "platform/scene/engine.h"

namespace plat {
namespace {
const char* kind_name(ParamKind k) {
    switch (k) {
        case ParamKind::Float: return "float";
        case ParamKind::Int: return "int";
        case ParamKind::Bool: return "bool";
        case ParamKind::Trigger: return "trigger";
    }
    return "?";
}
// Bools and triggers read each other; numbers do not mix with them.
bool compatible(ParamKind have, ParamKind want) {
    // A trigger is stored in the same flag as a bool, which is why the two can stand in for each
    // other.
    auto flag = [](ParamKind k) { return k == ParamKind::Bool || k == ParamKind::Trigger; };
    return have == want || (flag(have) && flag(want));
}
}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { set_controller(std::move(controller)); }

int Animator::string_to_hash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char ch : name) {
        h ^= ch;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::set_controller(std::shared_ptr<const AnimatorController> controller) {
    // Setting the controller already in use changes nothing: the states keep running and the
    // parameters keep their values.
    if (controller && controller == controller_) return;
    controller_ = std::move(controller);
    // Cleared explicitly because the tables are matched by address, and a new controller could be
    // allocated where the old one stood.
    compiled_for_ = nullptr;
    layers_.clear();
    if (!controller_) return;
    layers_.resize(controller_->layers.size());
    for (auto& p : controller_->parameters) {
        int id = string_to_hash(p.name);
        names_[id] = p.name;
        // Overwrites the entry in place, so declared parameters return to their defaults while
        // those the new controller does not declare keep their values.
        Param& v = params_[id];
        v.kind = p.kind;
        v.f = p.default_value;
        // Each form of the default is filled in, with the integer cut toward zero (2.7 gives 2). A
        // trigger starts unset whatever its default says.
        v.i = static_cast<int>(p.default_value);
        v.b = p.kind == ParamKind::Bool && p.default_value != 0;
    }
    entry_pending_ = true;
}

// ---------------------------------------------------------------- parameters
void Animator::name_of(std::string_view name) {
    // Keeps the text behind a hash so that warnings can show a name; an id that was only ever used
    // as a number is printed as "id" and the number.
    int id = string_to_hash(name);
    if (!names_.count(id)) names_.emplace(id, std::string(name));
}

std::string Animator::label(int id) const {
    auto it = names_.find(id);
    return it != names_.end() ? "'" + it->second + "'" : "id " + std::to_string(id);
}

Animator::Param* Animator::writable(int id, ParamKind kind) {
    auto it = params_.find(id);
    // The first write creates the parameter and fixes its kind. Map nodes do not move when others
    // are added, so the pointer stays good.
    if (it == params_.end()) return &params_.emplace(id, Param{kind}).first->second;
    if (!compatible(it->second.kind, kind)) {
        Engine::current().log().warning("Animator on " + object().name() + ": parameter " + label(id) + " is a " +
                                        kind_name(it->second.kind) + ", not a " + kind_name(kind));
        return nullptr;
    }
    return &it->second;
}

const Animator::Param* Animator::readable(int id, ParamKind kind) const {
    auto it = params_.find(id);
    // Reading neither creates nor logs: the getters turn the null into 0 or false.
    if (it == params_.end() || !compatible(it->second.kind, kind)) return nullptr;
    return &it->second;
}

void Animator::set_float(int id, float v) {
    if (Param* p = writable(id, ParamKind::Float)) p->f = v;
}
float Animator::get_float(int id) const {
    const Param* p = readable(id, ParamKind::Float);
    return p ? p->f : 0.0f;
}
void Animator::set_integer(int id, int v) {
    if (Param* p = writable(id, ParamKind::Int)) p->i = v;
}
int Animator::get_integer(int id) const {
    const Param* p = readable(id, ParamKind::Int);
    return p ? p->i : 0;
}
void Animator::set_bool(int id, bool v) {
    if (Param* p = writable(id, ParamKind::Bool)) p->b = v;
}
bool Animator::get_bool(int id) const {
    const Param* p = readable(id, ParamKind::Bool);
    return p && p->b;
}
void Animator::set_trigger(int id) {
    if (Param* p = writable(id, ParamKind::Trigger)) p->b = true;
}
void Animator::reset_trigger(int id) {
    if (Param* p = writable(id, ParamKind::Trigger)) p->b = false;
}

// ---------------------------------------------------------------- states
std::string Animator::current_state(std::size_t layer) const {
    if (layer >= layers_.size() || !layers_[layer].state) return {};
    return layers_[layer].state->name;
}

float Animator::state_time(std::size_t layer) const { return layer < layers_.size() ? layers_[layer].time : 0.0f; }

void Animator::play(std::string_view state, std::size_t layer, float normalized_time) {
    const AnimState* s = controller_ ? controller_->find_state(layer, state) : nullptr;
    if (!s) {
        Engine::current().log().warning("Animator on " + object().name() + ": no state '" + std::string(state) +
                                        "' in layer " + std::to_string(layer));
        return;
    }
    // Clearing the pending flag keeps the next evaluation from overwriting this jump with the
    // entry state. The other layers must then be entered here, or they would stay without a state.
    if (entry_pending_) {
        // Playing before the first evaluation replaces the entry of that layer only.
        for (std::size_t i = 0; i < layers_.size(); ++i)
            if (i != layer && !layers_[i].state) enter(i, controller_->find_state(i, controller_->layers[i].entry));
        entry_pending_ = false;
    }
    // The start is given as a fraction of the length: 0.5 in a state of 2 seconds begins at 1
    // second.
    enter(layer, s, normalized_time * s->length);
}

void Animator::enter(std::size_t layer, const AnimState* state, float time) {
    LayerState& l = layers_[layer];
    l.state = state;
    l.time = time;
    // Makes the next advance include the starting time itself, so an event placed exactly there
    // fires.
    l.fire_from_start = true;
}

// Flattens the controller's transitions into tables that hold pointers into it, which stay valid
// while controller_ holds it. Each state gets the indices of the transitions that may leave it, so
// a test does not search by name.
void Animator::compile_transitions() {
    compiled_for_ = controller_.get();
    transitions_.clear();
    conditions_.clear();
    leaving_.assign(controller_->layers.size(), {});
    for (std::size_t layer = 0; layer < controller_->layers.size(); ++layer) {
        const AnimLayer& def = controller_->layers[layer];
        auto& leaving = leaving_[layer];
        leaving.assign(def.states.size(), {});
        for (const AnimTransition& t : def.transitions) {
            const AnimState* from = t.from.empty() ? nullptr : controller_->find_state(layer, t.from);
            const AnimState* to = controller_->find_state(layer, t.to);
            const auto index = static_cast<std::uint32_t>(transitions_.size());
            // The current size of conditions_ is where this transition's conditions will begin, so
            // it must be read before they are appended on the next line.
            transitions_.push_back({&t, from, to, conditions_.size(), t.conditions.size()});
            for (const AnimCondition& c : t.conditions) conditions_.push_back({&c, string_to_hash(c.parameter)});
            // A state is found by its name, so the layer is only ever in the first
            // state of a name; from any state means from every state but its target.
            for (std::size_t k = 0; k < def.states.size(); ++k) {
                const AnimState* state = &def.states[k];
                // With states A, B and C, a transition from any state to B is listed under A and
                // C. One whose named source does not exist is listed nowhere.
                if (t.from.empty() ? to != state : from == state) leaving[k].push_back(index);
            }
        }
    }
}

bool Animator::holds(Condition& c) {
    if (!c.param) {
        auto it = params_.find(c.id);
        // A parameter that does not exist yet fails every mode, IfNot included. The lookup is
        // repeated at each test until some write creates it.
        if (it == params_.end()) return false;
        c.param = &it->second;  // the map's nodes stay where they are
    }
    const Param& p = *c.param;
    // The comparing modes see every kind as a number, a flag as 1 or 0, so Greater with 0.5 holds
    // for a set bool. If and IfNot look only at the flag.
    float v = p.kind == ParamKind::Float ? p.f : p.kind == ParamKind::Int ? static_cast<float>(p.i) : (p.b ? 1.f : 0.f);
    switch (c.def->mode) {
        case ConditionMode::If: return p.b;
        case ConditionMode::IfNot: return !p.b;
        case ConditionMode::Greater: return v > c.def->threshold;
        case ConditionMode::Less: return v < c.def->threshold;
        case ConditionMode::Equals: return v == c.def->threshold;
        case ConditionMode::NotEqual: return v != c.def->threshold;
    }
    return false;
}

// Takes at most one transition for the layer: the first in the controller's order whose exit time
// and conditions are met.
bool Animator::try_transitions(std::size_t layer) {
    if (compiled_for_ != controller_.get()) compile_transitions();
    LayerState& l = layers_[layer];
    const auto& states = controller_->layers[layer].states;
    // The state's index comes from its address within the layer's array; the unsigned cast lets
    // the one check below also catch a negative difference.
    const auto place = static_cast<std::size_t>(l.state - states.data());
    if (place >= states.size()) return false;
    for (std::uint32_t index : leaving_[layer][place]) {
        const Transition& t = transitions_[index];
        std::optional<float> exit = t.def->exit_time;
        // With neither an exit time nor conditions, the transition waits for the state's end
        // instead of firing at once.
        if (!exit && t.condition_count == 0) exit = 1.0f;
        if (exit) {
            // The time is not wrapped, so once a looping state has reached the exit point it stays
            // past it in later cycles. With length 2 and exit 0.9, the test passes from 1.8
            // seconds on; a state without length counts as finished.
            float normalized = l.state->length > 0 ? l.time / l.state->length : 1.0f;
            if (normalized + 1e-6f < *exit) continue;
        }
        Condition* conditions = conditions_.data() + t.first_condition;
        bool ok = true;
        for (std::size_t k = 0; k < t.condition_count; ++k) ok = ok && holds(conditions[k]);
        // A missing target is passed over before any trigger is cleared, so it cannot use one up.
        if (!ok || !t.to) continue;
        // The transition takes the triggers it tested.
        for (std::size_t k = 0; k < t.condition_count; ++k)
            if (Param* p = conditions[k].param; p && p->kind == ParamKind::Trigger) p->b = false;
        enter(layer, t.to);
        return true;
    }
    return false;
}

void Animator::advance(std::size_t layer, float dt) {
    LayerState& l = layers_[layer];
    const AnimState* s = l.state;
    float step = dt * speed_ * s->speed;
    // Time never runs backwards. A paused step returns before the start flag is cleared, so events
    // at the state's start are still due when it resumes.
    if (step <= 0) return;
    float from = l.time;
    bool include_from = l.fire_from_start;
    l.fire_from_start = false;
    bool loops = s->loop && s->length > 0;
    // A state that does not loop stops at its length: from 0.9 with a step of 0.2 and length 1 it
    // ends at 1.0. Later steps cover no time, so its last event does not repeat.
    float to = loops ? from + step : std::min(from + step, std::max(0.0f, s->length));
    l.time = to;
    if (s->events.empty() || (to <= from && !include_from)) return;
    // Every event whose time lies in (from, to], or [from, to] for a fresh state; a
    // looping state passes each event once per cycle.
    std::vector<const AnimEvent*> due;
    if (!loops) {
        for (auto& e : s->events)
            if ((e.time > from || (include_from && e.time >= from)) && e.time <= to) due.push_back(&e);
    } else {
        // The range can span several cycles. With length 1, going from 0.9 to 2.2, an event at 0.1
        // falls at 1.1 and 2.1 and is due twice. Within a cycle, events follow the controller's
        // order.
        long first_cycle = static_cast<long>(std::floor(from / s->length));
        long last_cycle = static_cast<long>(std::floor(to / s->length));
        for (long k = first_cycle; k <= last_cycle; ++k)
            for (auto& e : s->events) {
                float at = e.time + static_cast<float>(k) * s->length;
                if ((at > from || (include_from && at >= from)) && at <= to) due.push_back(&e);
            }
    }
    auto controller = controller_;  // an event may replace the controller; keep the events alive
    for (const AnimEvent* e : due) {
        fire_event(e->method, e->arg);
        // Drops the remaining events once a handler has disabled the animator, replaced its
        // controller or moved the layer to another state. The controller must be compared before l
        // is read, because replacing it clears layers_ and leaves l dangling.
        if (!still_running() || controller_ != controller || l.state != s) return;
    }
}

void Animator::fire_event(std::string_view method, const MethodArg& arg) {
    // Receivers are collected first because a handler may add or remove components. Disabled
    // components receive the event too, unlike in the IK pass; one destroyed meanwhile is skipped.
    std::vector<Ref<Component>> receivers;
    for (auto& c : object().components())
        if (c->alive() && c->methods().has(method)) receivers.emplace_back(c.get());
    if (receivers.empty()) {
        engine().log().error("Animation event '" + std::string(method) + "' on " + object().name() +
                             " has no receiver");
        return;
    }
    for (auto& r : receivers)
        if (Component* c = r.get()) engine().guarded("animation event", [&] { c->invoke(method, arg); });
}

void Animator::evaluate(float dt) {
    if (!controller_ || !still_running()) return;
    if (entry_pending_) {
        // The entry step does not end the evaluation: the entered states go on to be tested for
        // transitions and advanced by dt in the same call.
        entry_pending_ = false;
        for (std::size_t i = 0; i < layers_.size(); ++i)
            enter(i, controller_->find_state(i, controller_->layers[i].entry));
    }
    auto controller = controller_;
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        if (!layers_[i].state) continue;
        // Transitions come before time, so a state entered here already receives this step's full
        // dt.
        try_transitions(i);
        advance(i, dt);
        // After a controller change the layers belong to the new one, which begins at its entry
        // states on the next evaluation.
        if (!still_running() || controller_ != controller) return;
    }
    // Runs after every layer has advanced, so IK handlers see the final states of this step. The
    // local controller pointer keeps this list alive even if a handler replaces the controller.
    for (std::size_t i = 0; i < controller->layers.size(); ++i) {
        if (!controller->layers[i].ik_pass) continue;
        std::vector<Ref<Component>> receivers;
        for (auto& c : object().components())
            if (c->alive()) receivers.emplace_back(c.get());
        int layer = static_cast<int>(i);
        for (auto& r : receivers)
            if (Component* c = r.get(); c && c->is_active_and_enabled())
                engine().guarded("on_ik_pass", [&] { c->on_ik_pass(layer); });
        if (!still_running()) return;
    }
}

void Animator::on_enable() {
    entry_pending_ = true;
    // Forgets the state of each layer, including one set by play while disabled, but leaves the
    // parameters alone.
    for (auto& l : layers_) l = {};
    engine().service<AnimationSystem>().add(*this);
}

// Only leaves the step list; states and times can still be read until the next enable resets them.
void Animator::on_disable() { engine().service<AnimationSystem>().remove(*this); }

}  // namespace plat
