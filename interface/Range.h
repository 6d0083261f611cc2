#pragma once
// A random interval: a draw lies between min and max, both included. Drawn from
// the engine's seeded generator, so a seed replays the same flight.

struct Range {
    float min = 0;
    float max = 0;

    float RandomInRange() const;
};
