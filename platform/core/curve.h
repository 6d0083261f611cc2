#pragma once
// A keyed animation curve: keys of (time, value, in/out tangent), evaluated by
// cubic Hermite interpolation between neighbouring keys and held flat outside
// the first and last key. Used for custom tween eases, camera blends and any
// authored response curve.
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace plat {

struct CurveKey {
    float time = 0;
    float value = 0;
    // Slopes (value per unit of time) arriving at and leaving the key. An
    // infinite tangent makes the segment a step that holds the left key's value.
    float in_tangent = 0;
    float out_tangent = 0;
};

class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<CurveKey> keys);

    // Straight line between two points (tangents are the slope).
    static Curve linear(float t0, float v0, float t1, float v1);
    // 0 at t=0 to 1 at t=1 with flat ends: the usual authored ease-in-out.
    static Curve ease_in_out(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);
    static Curve constant(float value);

    // Inserts a key, keeping keys sorted by time; a key at an existing time replaces it.
    void add_key(CurveKey key);
    // Sets every key's tangents to the slope of straight lines through its neighbours.
    void make_linear();

    float evaluate(float t) const;
    float operator()(float t) const { return evaluate(t); }

    const std::vector<CurveKey>& keys() const { return keys_; }
    std::size_t size() const { return keys_.size(); }
    bool empty() const { return keys_.empty(); }
    // Time span of the keys; 0 for fewer than two keys.
    float duration() const;

private:
    std::vector<CurveKey> keys_;
};

}  // namespace plat
