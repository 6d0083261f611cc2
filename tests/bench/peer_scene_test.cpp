// The peer scene against its own geometry: the contacts the engine reports must
// be the triggers that the runner's box strictly overlaps at some fixed step, so
// that a change to the engine (or to the scene) cannot shift the figures quietly.
#include "bench/peer_scene/peer_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

struct Expected {
    int gates = 0, pickups = 0, health = 100;
    std::vector<int> first_frames;  // frame of each trigger's first contact
};

// The runner is a box of half extents (0.4, 0.9, 0.4) at y 0.9; gates are boxes
// of half extents (1, 1, 0.25) at y 1, pickups spheres of radius 0.5 at y 1.
Expected from_geometry(peer::SceneSize size) {
    const peer::Layout layout(size);
    std::vector<int> gate_frame(static_cast<std::size_t>(size.gates), 0);
    std::vector<int> pickup_frame(static_cast<std::size_t>(size.pickups), 0);
    for (int k = 1; k <= size.frames; ++k) {
        const double t = k / 60.0;
        const float x = peer::Layout::runner_x(t), z = peer::Layout::runner_z(t);
        for (int i = 0; i < size.gates; ++i)
            if (!gate_frame[i] && std::fabs(x - layout.gate_x(i)) < 1.4f && std::fabs(z - layout.gate_z(i)) < 0.65f)
                gate_frame[i] = k;
        for (int j = 0; j < size.pickups; ++j) {
            if (pickup_frame[j]) continue;
            auto excess = [](float d, float half) { return std::max(0.0f, std::fabs(d) - half); };
            const float dx = excess(layout.pickup_x(j) - x, 0.4f), dy = excess(1.0f - 0.9f, 0.9f),
                        dz = excess(layout.pickup_z(j) - z, 0.4f);
            if (dx * dx + dy * dy + dz * dz < 0.25f) pickup_frame[j] = k;
        }
    }
    // Health in the order the contacts came, frame by frame.
    std::vector<std::pair<int, int>> changes;  // (frame, change)
    Expected e;
    for (int f : gate_frame)
        if (f) {
            ++e.gates;
            changes.emplace_back(f, -5);
            e.first_frames.push_back(f);
        }
    for (int f : pickup_frame)
        if (f) {
            ++e.pickups;
            changes.emplace_back(f, 10);
            e.first_frames.push_back(f);
        }
    std::stable_sort(changes.begin(), changes.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [f, change] : changes) e.health = std::clamp(e.health + change, 0, 100);
    return e;
}

TEST(PeerScene, ContactsAndHealthMatchTheGeometry) {
    for (peer::SceneSize size : {peer::SceneSize{30, 20, 600}, peer::SceneSize{12, 40, 900}}) {
        SCOPED_TRACE(testing::Message() << size.gates << " gates, " << size.pickups << " pickups");
        const Expected want = from_geometry(size);
        const peer::Report got = peer::run(size);
        ASSERT_GT(want.gates, 0);
        ASSERT_GT(want.pickups, 0);
        EXPECT_EQ(got.gates_hit, want.gates);
        EXPECT_EQ(got.pickups_hit, want.pickups);
        EXPECT_EQ(got.contacts, want.gates + want.pickups);
        EXPECT_EQ(got.health, want.health);
        EXPECT_EQ(got.frame_us.size(), static_cast<std::size_t>(size.frames - 1));
        // Every contact's 0.2 s timer and 0.3 s tween have ended when the contact
        // was at least half a second before the last frame; none runs twice.
        const auto settled = std::count_if(want.first_frames.begin(), want.first_frames.end(),
                                           [&](int f) { return f <= size.frames - 30; });
        EXPECT_GE(got.timers_fired, settled);
        EXPECT_LE(got.timers_fired, got.contacts);
        EXPECT_GE(got.tweens_done, settled);
        EXPECT_LE(got.tweens_done, got.contacts);
    }
}

}  // namespace
