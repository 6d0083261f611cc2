#include "app/steering.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

using content::Verdict;

constexpr float kRowDepth = 1.0f;    // things closer than this along the track form one row
constexpr float kCommit = 5.0f;      // a row that needs a move wins over cash this little before it
constexpr float kClearance = 0.25f;  // room left between her and what she steers round

const Sight* nearest(const std::vector<const Sight*>& of, float x) {
    const Sight* best = nullptr;
    for (const Sight* s : of)
        if (!best || std::abs(s->centre() - x) < std::abs(best->centre() - x)) best = s;
    return best;
}

}  // namespace

Steering::Steering(SteeringSettings settings) : settings_(settings), rng_(settings.seed) {}

void Steering::new_level() { decided_.clear(); }

bool Steering::draw(double chance) { return std::uniform_real_distribution<double>(0, 1)(rng_) < chance; }

float Steering::drag_step(float x, float aim, float dt) const {
    const float most = settings_.fingerSpeed * dt;
    return x + std::clamp(aim - x, -most, most);
}

// Where to be to pass the row: the gate or pickup wanted, or a lane clear of what
// is not. Nothing when the row asks for nothing (a neutral thing, cash behind a bad).
std::optional<float> Steering::decide(const Row& row, float x, float reach) {
    std::vector<const Sight*> good, bad, cash;
    for (const Sight* s : row.things) {
        if (s->cash)
            cash.push_back(s);
        else if (s->verdict == Verdict::Good)
            good.push_back(s);
        else if (s->verdict == Verdict::Bad)
            bad.push_back(s);
    }
    auto clear_of = [&](const std::vector<const Sight*>& avoid) -> float {
        float left = avoid.front()->left, right = avoid.front()->right;
        for (const Sight* s : avoid) left = std::min(left, s->left), right = std::max(right, s->right);
        const float toLeft = left - reach - kClearance, toRight = right + reach + kClearance;
        const bool leftFits = toLeft >= -settings_.clamp, rightFits = toRight <= settings_.clamp;
        if (leftFits && rightFits) return std::abs(toLeft - x) <= std::abs(toRight - x) ? toLeft : toRight;
        if (leftFits || rightFits) return leftFits ? toLeft : toRight;
        return (left + settings_.clamp) > (settings_.clamp - right) ? -settings_.clamp : settings_.clamp;
    };
    if (!good.empty() && !bad.empty()) {  // a choice
        ++choices_;
        if (draw(settings_.skill)) return nearest(good, x)->centre();
        ++slips_;
        return nearest(bad, x)->centre();
    }
    if (good.size() > 1) {  // good either way: a matter of taste
        std::uniform_int_distribution<std::size_t> pick(0, good.size() - 1);
        return good[pick(rng_)]->centre();
    }
    if (good.size() == 1) {
        const Sight* g = good.front();
        if (!g->asksForAd || draw(settings_.adTaste)) return g->centre();
        return clear_of(good);
    }
    if (!bad.empty()) {
        if (draw(settings_.skill)) return clear_of(bad);
        ++slips_;
        return nearest(bad, x)->centre();
    }
    if (!cash.empty()) return nearest(cash, x)->centre();
    return std::nullopt;
}

float Steering::aim(float x, float z, float reach, const std::vector<Sight>& track) {
    ahead_.clear();
    rowStarts_.clear();
    for (const Sight& s : track) {
        if (s.far + reach <= z) continue;  // behind her, or passed through
        if (s.z > z + settings_.lookAhead) break;
        if (ahead_.empty() || s.z - ahead_[rowStarts_.back()]->z > kRowDepth) rowStarts_.push_back(ahead_.size());
        ahead_.push_back(&s);
    }
    std::optional<float> first;
    float firstZ = 0;
    for (std::size_t r = 0; r < rowStarts_.size(); ++r) {
        const std::size_t end = r + 1 < rowStarts_.size() ? rowStarts_[r + 1] : ahead_.size();
        const Row row{ahead_[rowStarts_[r]]->z, std::span(ahead_).subspan(rowStarts_[r], end - rowStarts_[r])};
        const int key = static_cast<int>(std::lround(row.z * 10));
        auto it = decided_.find(key);
        if (it == decided_.end()) it = decided_.emplace(key, decide(row, x, reach)).first;
        if (!it->second) continue;
        const bool optional = std::all_of(row.things.begin(), row.things.end(), [](const Sight* s) { return s->cash; });
        if (!first) {
            first = it->second;
            firstZ = row.z;
            if (!optional) return *first;
            continue;
        }
        // Cash is worth a detour only when it leaves time to reach the next row's lane.
        if (!optional && row.z - firstZ < kCommit) return *it->second;
        if (row.z - firstZ >= kCommit) break;
    }
    return first.value_or(x);
}

}  // namespace app
