#pragma once
// How the built-in player steers: it looks at the rows of things ahead, decides
// once per row what it wants there (the good gate of a choice, the cash, a wide
// berth round a bad obstacle, an ad gate or not), and drags toward it at the
// speed of a finger. Its skill is how often it carries out what it meant: a
// slip takes the bad gate of a choice or runs into the obstacle it meant to miss.
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <span>
#include <vector>

#include "app/track_view.h"

namespace app {

struct SteeringSettings {
    double skill = 0.85;     // 0 to 1: the chance that a decision is carried out as meant
    double adTaste = 0.5;    // the chance of going for an ad gate
    float lookAhead = 16;    // how far ahead rows are considered, in track units
    float fingerSpeed = 12;  // lateral track units a second a drag moves her at most
    float clamp = 3.2f;      // the track's lateral limit (the runner's clamp)
    std::uint64_t seed = 1;
};

class Steering {
public:
    explicit Steering(SteeringSettings settings);

    // The lane to make for, given where she is, how far her colliders reach to
    // each side, and what lies on the track (sorted by z). Each row is decided once.
    float aim(float x, float z, float reach, const std::vector<Sight>& track);
    // How far ahead rows are considered.
    float look_ahead() const { return settings_.lookAhead; }
    // One frame of dragging from x toward the aim.
    float drag_step(float x, float aim, float dt) const;
    // Choice rows decided so far and how many of them went to a bad gate.
    int choices() const { return choices_; }
    int slips() const { return slips_; }
    // Forget the rows of the last level (a new level reuses the same stretch of z).
    void new_level();

private:
    struct Row {
        float z;
        std::span<const Sight* const> things;
    };
    std::optional<float> decide(const Row& row, float x, float reach);
    bool draw(double chance);

    SteeringSettings settings_;
    std::mt19937_64 rng_;
    std::map<int, std::optional<float>> decided_;  // by row z in tenths, so a row keeps its decision
    int choices_ = 0, slips_ = 0;
    // What one aim looks at, kept from frame to frame so that aiming allocates nothing.
    std::vector<const Sight*> ahead_;
    std::vector<std::size_t> rowStarts_;
};

}  // namespace app
