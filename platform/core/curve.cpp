/*
 * Keeps a list of keys sorted by time and samples it as a piecewise cubic. The list constructor,
 * and through it the factories, feed keys to add_key, whose ordering without duplicates evaluate
 * relies on for its binary search and for a non-zero segment length. make_linear derives tangents
 * from the keys present when it runs, so keys added or replaced later need another call.
 */
#include "platform/core/curve.h"

#include <algorithm>
#include <cmath>

namespace plat {

Curve::Curve(std::initializer_list<CurveKey> keys) {
    for (const auto& k : keys) add_key(k);
}

Curve Curve::linear(float t0, float v0, float t1, float v1) {
    // With equal times the slope falls back to 0 to avoid dividing by zero; add_key then lets the
    // second key replace the first, leaving a constant v1.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return Curve{{t0, v0, slope, slope}, {t1, v1, slope, slope}};
}

Curve Curve::ease_in_out(float t0, float v0, float t1, float v1) { return Curve{{t0, v0, 0, 0}, {t1, v1, 0, 0}}; }

Curve Curve::constant(float value) { return Curve{{0, value, 0, 0}}; }

void Curve::add_key(CurveKey key) {
    auto it =
        std::lower_bound(keys_.begin(), keys_.end(), key.time, [](const CurveKey& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == key.time)
        *it = key;
    else
        keys_.insert(it, key);
}

void Curve::make_linear() {
    const std::size_t n = keys_.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto slope = [&](std::size_t a, std::size_t b) {
            float dt = keys_[b].time - keys_[a].time;
            return dt != 0 ? (keys_[b].value - keys_[a].value) / dt : 0.0f;
        };
        // The first key has no left neighbour and borrows the slope on its right; a lone key gets
        // 0.
        keys_[i].in_tangent = i > 0 ? slope(i - 1, i) : (n > 1 ? slope(0, 1) : 0.0f);
        keys_[i].out_tangent = i + 1 < n ? slope(i, i + 1) : keys_[i].in_tangent;
    }
}

float Curve::duration() const { return keys_.size() < 2 ? 0.0f : keys_.back().time - keys_.front().time; }

float Curve::evaluate(float t) const {
    if (keys_.empty()) return 0;
    if (std::isnan(t)) return keys_.front().value;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // t lies strictly between the first and last key here, so hi is neither begin nor end and hi -
    // 1 is valid. A t equal to an inner key selects the segment starting there.
    auto hi = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const CurveKey& k) { return v < k.time; });
    const CurveKey& b = *hi;
    const CurveKey& a = *(hi - 1);
    if (std::isinf(a.out_tangent) || std::isinf(b.in_tangent)) return a.value;
    float dt = b.time - a.time;
    float s = (t - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Tangents are per unit of time while s runs 0..1, hence the factor dt. For the default ease
    // at t = 0.25 only h01 counts: -2 * 0.015625 + 3 * 0.0625 = 0.15625.
    return h00 * a.value + h10 * dt * a.out_tangent + h01 * b.value + h11 * dt * b.in_tangent;
}

}  // namespace plat
