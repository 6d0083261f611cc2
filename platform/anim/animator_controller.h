#pragma once
// The authored side of an animator: its parameters, and per layer a small state
// machine of states (length, loop, timed events) and transitions on parameter
// conditions. Content builds one of these once and shares it between animators.
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/methods.h"

namespace plat {

enum class ParamKind { Float, Int, Bool, Trigger };

struct AnimParameter {
    std::string name;
    ParamKind kind = ParamKind::Float;
    float default_value = 0;  // floats and ints; bools are true when non-zero
};

// A named method called on the animated object's components when the state's
// clock passes `time` (seconds from the state's start).
struct AnimEvent {
    float time = 0;
    std::string method;
    MethodArg arg;
};

struct AnimState {
    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    float speed = 1;
    std::vector<AnimEvent> events;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimTransition {
    std::string from;  // empty: from any state (never to the state it is already in)
    std::string to;
    std::vector<AnimCondition> conditions;
    // Normalised time the source state must have reached. A transition without
    // conditions waits for the end of its state (1) unless given another value.
    std::optional<float> exit_time;
};

struct AnimLayer {
    std::string name;
    std::string entry;  // state entered when the animator is enabled
    std::vector<AnimState> states;
    std::vector<AnimTransition> transitions;  // tested in order; the first that holds is taken
    bool ik_pass = false;                     // the layer calls on_ik_pass(layer index)
};

struct AnimatorController {
    std::string name;
    std::vector<AnimParameter> parameters;
    std::vector<AnimLayer> layers;

    const AnimState* find_state(std::size_t layer, std::string_view state) const;
};

}  // namespace plat
