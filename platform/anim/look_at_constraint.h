#pragma once
// Turns its object to face the weighted centre of its sources while active.
// With a constraint weight below 1 the object turns only part of the way.
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/object.h"

namespace plat {

struct ConstraintSource {
    Ref<Object> source;
    float weight = 1;
};

class LookAtConstraint : public Component {
public:
    const std::vector<ConstraintSource>& sources() const { return sources_; }
    void set_sources(std::vector<ConstraintSource> s) { sources_ = std::move(s); }
    void add_source(ConstraintSource s) { sources_.push_back(std::move(s)); }
    std::size_t source_count() const { return sources_.size(); }

    bool constraint_active() const { return active_; }
    void set_constraint_active(bool on) { active_ = on; }
    float weight() const { return weight_; }
    void set_weight(float w) { weight_ = clamp01(w); }

    // One animation step (the animation service calls it).
    void evaluate();

    void on_enable() final;
    void on_disable() final;

private:
    std::vector<ConstraintSource> sources_;
    bool active_ = false;
    float weight_ = 1;
};

}  // namespace plat
