#pragma once
// An animation controller on a model. Parameters (float, int, bool, trigger) are
// addressed by name or by id = string_to_hash(name), which meet: the same name
// always gives the same id. Parameters can be written while the animator is
// disabled; its state machine, events and IK passes run only while it is enabled
// and its object active, in game time (the animation phase of every frame).
// Enabling it (again) starts every layer at its entry state.
//
// A parameter written without being declared by the controller comes into being
// with the kind of that write; a write or read of another kind is refused with a
// warning. A trigger stays set until a transition that tests it is taken or it is
// reset.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/anim/animator_controller.h"
#include "platform/core/math.h"
#include "platform/scene/object.h"

namespace plat {

enum class IkGoal { LeftHand = 0, RightHand = 1, LeftFoot = 2, RightFoot = 3 };

class Animator : public Component {
public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr);

    // The stable name hash: 32-bit FNV-1a of the UTF-8 bytes.
    static int string_to_hash(std::string_view name);

    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    void set_controller(std::shared_ptr<const AnimatorController> controller);
    float speed() const { return speed_; }
    void set_speed(float s) { speed_ = s; }

    // ---- parameters ----
    void set_float(int id, float v);
    void set_float(std::string_view name, float v) {
        name_of(name);
        set_float(string_to_hash(name), v);
    }
    float get_float(int id) const;
    float get_float(std::string_view name) const { return get_float(string_to_hash(name)); }
    void set_integer(int id, int v);
    void set_integer(std::string_view name, int v) {
        name_of(name);
        set_integer(string_to_hash(name), v);
    }
    int get_integer(int id) const;
    int get_integer(std::string_view name) const { return get_integer(string_to_hash(name)); }
    void set_bool(int id, bool v);
    void set_bool(std::string_view name, bool v) {
        name_of(name);
        set_bool(string_to_hash(name), v);
    }
    bool get_bool(int id) const;  // also reads whether a trigger is set
    bool get_bool(std::string_view name) const { return get_bool(string_to_hash(name)); }
    void set_trigger(int id);
    void set_trigger(std::string_view name) {
        name_of(name);
        set_trigger(string_to_hash(name));
    }
    void reset_trigger(int id);
    void reset_trigger(std::string_view name) { reset_trigger(string_to_hash(name)); }
    bool has_parameter(int id) const { return params_.count(id) > 0; }
    bool has_parameter(std::string_view name) const { return has_parameter(string_to_hash(name)); }

    // ---- states ----
    // The state a layer is in; empty before the first evaluation or without states.
    std::string current_state(std::size_t layer = 0) const;
    bool is_in_state(std::string_view state, std::size_t layer = 0) const { return current_state(layer) == state; }
    float state_time(std::size_t layer = 0) const;  // seconds since the state began
    // Jumps to a state at once (its events from normalized_time on will fire).
    void play(std::string_view state, std::size_t layer = 0, float normalized_time = 0);

    // ---- inverse kinematics goals, written in the IK pass ----
    void set_ik_position(IkGoal goal, Vec3 p) { ik_[index(goal)].position = p; }
    void set_ik_rotation(IkGoal goal, Quat q) { ik_[index(goal)].rotation = q; }
    void set_ik_position_weight(IkGoal goal, float w) { ik_[index(goal)].position_weight = clamp01(w); }
    void set_ik_rotation_weight(IkGoal goal, float w) { ik_[index(goal)].rotation_weight = clamp01(w); }
    Vec3 ik_position(IkGoal goal) const { return ik_[index(goal)].position; }
    Quat ik_rotation(IkGoal goal) const { return ik_[index(goal)].rotation; }
    float ik_position_weight(IkGoal goal) const { return ik_[index(goal)].position_weight; }
    float ik_rotation_weight(IkGoal goal) const { return ik_[index(goal)].rotation_weight; }

    // Calls `method` on every component of this object that has it, as an
    // animation event does; an event nobody receives writes an error line.
    // Also the way tests fire an event by hand.
    void fire_event(std::string_view method, const MethodArg& arg = {});

    // One animation step of game time dt (the animation service calls it).
    void evaluate(float dt);

    void on_enable() final;
    void on_disable() final;

private:
    struct Param {
        ParamKind kind;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct LayerState {
        const AnimState* state = nullptr;
        float time = 0;                // seconds since the state began (not wrapped)
        bool fire_from_start = false;  // events at the state's start are still due
    };
    struct IkData {
        Vec3 position{};
        Quat rotation{};
        float position_weight = 0, rotation_weight = 0;
    };
    static std::size_t index(IkGoal g) { return static_cast<std::size_t>(g); }
    // A transition with its states found and its parameters hashed, once per
    // controller rather than at every test of every frame.
    struct Transition {
        const AnimTransition* def;
        const AnimState* from;  // none: from any state, or from a state the layer does not have
        const AnimState* to;    // none: a state the layer does not have
        std::size_t first_condition, condition_count;
    };
    struct Condition {
        const AnimCondition* def;
        int id;                  // the parameter's hash
        Param* param = nullptr;  // once it exists (parameters are never taken away)
    };
    void compile_transitions();

    Param* writable(int id, ParamKind kind);
    const Param* readable(int id, ParamKind kind) const;
    void name_of(std::string_view name);
    std::string label(int id) const;
    bool holds(Condition& c);
    void enter(std::size_t layer, const AnimState* state, float time = 0);
    bool try_transitions(std::size_t layer);
    void advance(std::size_t layer, float dt);
    bool still_running() const { return alive() && is_active_and_enabled(); }

    std::shared_ptr<const AnimatorController> controller_;
    std::unordered_map<int, Param> params_;
    std::unordered_map<int, std::string> names_;
    std::vector<LayerState> layers_;
    const AnimatorController* compiled_for_ = nullptr;
    std::vector<Transition> transitions_;  // in the controller's order, layer by layer
    std::vector<Condition> conditions_;
    // Per layer and state (by its place in the layer), the transitions that may
    // leave it, in the controller's order.
    std::vector<std::vector<std::vector<std::uint32_t>>> leaving_;
    std::array<IkData, 4> ik_{};
    float speed_ = 1;
    bool entry_pending_ = true;
};

}  // namespace plat
