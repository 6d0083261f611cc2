// The renderer's small pieces: the meshes of the shapes, the letterbox that
// maps window input onto the game's screen, and the frame-time summary.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/render/frame_times.h"
#include "platform/render/letterbox.h"
#include "platform/render/look.h"
#include "platform/render/shape_mesh.h"
#include "platform/time/frame_pacer.h"

namespace {

using plat::Vec2;

struct MeshBounds {
    plat::Vec3 lo{1, 1, 1}, hi{-1, -1, -1};
};

// Checks what every mesh must hold (indices in range, unit normals, triangles
// wound to agree with them) and returns its bounds.
MeshBounds check_mesh(const plat::ShapeMesh& mesh) {
    MeshBounds b;
    EXPECT_FALSE(mesh.indices.empty());
    EXPECT_EQ(mesh.indices.size() % 3, 0u);
    for (const auto& v : mesh.vertices) {
        EXPECT_NEAR(plat::length(v.normal), 1.0f, 1e-4f);
        b.lo = {std::min(b.lo.x, v.position.x), std::min(b.lo.y, v.position.y), std::min(b.lo.z, v.position.z)};
        b.hi = {std::max(b.hi.x, v.position.x), std::max(b.hi.y, v.position.y), std::max(b.hi.z, v.position.z)};
    }
    int inward = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        for (int k = 0; k < 3; ++k)
            if (mesh.indices[i + static_cast<std::size_t>(k)] >= mesh.vertices.size()) {
                ADD_FAILURE() << "index out of range";
                return b;
            }
        const auto& a = mesh.vertices[mesh.indices[i]];
        const auto& bb = mesh.vertices[mesh.indices[i + 1]];
        const auto& c = mesh.vertices[mesh.indices[i + 2]];
        const plat::Vec3 face = plat::cross(bb.position - a.position, c.position - a.position);
        if (plat::length(face) < 1e-7f) continue;  // a sliver at a pole
        inward += plat::dot(face, a.normal + bb.normal + c.normal) < 0;
    }
    EXPECT_EQ(inward, 0);
    return b;
}

// The renderer culls back faces: every triangle must wind outward, agreeing
// with its vertices' normals, and every shape must fill the unit cube its
// visual's size scales (a disc lies flat in it).
TEST(ShapeMesh, EveryShapeFillsTheUnitCubeAndWindsOutward) {
    for (plat::Shape shape : plat::kAllShapes) {
        SCOPED_TRACE(plat::shape_name(shape));
        const float half_height = shape == plat::Shape::Disc ? 0 : 0.5f;
        const MeshBounds b = check_mesh(plat::shape_mesh(shape));
        EXPECT_TRUE(plat::near(b.lo, {-0.5f, -half_height, -0.5f}, 1e-3f));
        EXPECT_TRUE(plat::near(b.hi, {0.5f, half_height, 0.5f}, 1e-3f));
    }
    EXPECT_TRUE(plat::shape_mesh(plat::Shape::Lathe).indices.empty());  // made from a profile instead
}

// A lathe turns its profile about y: a straight profile at the rim is a
// cylinder's side, lit outward; a fan is flat, facing the camera behind it.
TEST(ShapeMesh, LathesAndFansAreMadeFromTheirProfiles) {
    const plat::Profile side({{0.5f, -0.5f}, {0.5f, 0.5f}});
    const auto tube = plat::profile_mesh(plat::Shape::Lathe, side);
    const MeshBounds b = check_mesh(tube);
    EXPECT_TRUE(plat::near(b.lo, {-0.5f, -0.5f, -0.5f}, 1e-3f));
    EXPECT_TRUE(plat::near(b.hi, {0.5f, 0.5f, 0.5f}, 1e-3f));
    for (const auto& v : tube.vertices) {
        EXPECT_NEAR(std::hypot(v.position.x, v.position.z), 0.5f, 1e-4f);
        EXPECT_GT(plat::dot(v.normal, {v.position.x, 0, v.position.z}), 0.0f);
        EXPECT_NEAR(v.normal.y, 0, 1e-4f);
    }
    EXPECT_TRUE(tube.two_sided);

    // A diamond closed by repeating its first point: four triangles about the pivot.
    const plat::Profile diamond({{0, 0.5f}, {0.5f, 0}, {0, -0.5f}, {-0.5f, 0}, {0, 0.5f}});
    const auto fan = plat::profile_mesh(plat::Shape::Fan, diamond);
    check_mesh(fan);
    EXPECT_EQ(fan.indices.size(), 4u * 3);
    for (const auto& v : fan.vertices) EXPECT_EQ(v.position.z, 0);

    // Points outside the unit square are brought into it; a profile of one point draws nothing.
    const plat::Profile wild({{3, -9}, {0.2f, std::nanf("")}});
    EXPECT_EQ(wild.points()[0], (Vec2{0.5f, -0.5f}));
    EXPECT_EQ(wild.points()[1], (Vec2{0.2f, 0}));
    EXPECT_TRUE(plat::profile_mesh(plat::Shape::Lathe, plat::Profile({{0.5f, 0}})).indices.empty());
    EXPECT_EQ(side.key(), plat::Profile({{0.5f, -0.5f}, {0.5f, 0.5f}}).key());
    EXPECT_NE(side.key(), diamond.key());
}

TEST(Letterbox, FitsThePortraitScreenAndMapsInputBothWays) {
    struct Case {
        int ww, wh;
        int x, y, w, h;
    };
    const Case cases[] = {
        {540, 960, 0, 0, 540, 960},     // exact
        {1000, 960, 230, 0, 540, 960},  // wide: bars left and right
        {540, 1200, 0, 120, 540, 960},  // tall: bars above and below
    };
    for (const auto& c : cases) {
        const auto b = plat::fit_letterbox(c.ww, c.wh, 1080, 1920);
        EXPECT_EQ(b.x, c.x);
        EXPECT_EQ(b.y, c.y);
        EXPECT_EQ(b.width, c.w);
        EXPECT_EQ(b.height, c.h);
        // The window's top-left corner of the picture is the screen's top-left corner.
        const Vec2 top_left{static_cast<float>(c.x), static_cast<float>(c.wh - c.y - c.h)};
        EXPECT_NEAR(b.to_screen(top_left).x, 0, 1e-3f);
        EXPECT_NEAR(b.to_screen(top_left).y, 1920, 1e-3f);
        const Vec2 s{300, 400};
        EXPECT_NEAR(b.to_screen(b.to_window(s)).x, 300, 1e-2f);
        EXPECT_NEAR(b.to_screen(b.to_window(s)).y, 400, 1e-2f);
    }
    const auto wide = plat::fit_letterbox(1000, 960, 1080, 1920);
    EXPECT_FALSE(wide.inside({100, 500}));  // on the bar
    EXPECT_TRUE(wide.inside({500, 500}));
    EXPECT_TRUE(plat::fit_letterbox(0, 0, 1080, 1920).width > 0);  // a window of no size divides by nothing
}

TEST(Letterbox, TheWindowFitsASmallDesktop) {
    int w = 0, h = 0;
    plat::fitting_window_size(1080, 1920, 960, 1800, 1000, w, h);
    EXPECT_EQ(h, 960);
    EXPECT_EQ(w, 540);
    plat::fitting_window_size(1080, 1920, 960, 1200, 700, w, h);
    EXPECT_EQ(h, 700);
    EXPECT_EQ(w, 394);
}

TEST(FramePacer, StepsByRealTimeWithinTheClampAndKeepsTheTargetRate) {
    plat::FramePacer pacer(0.1);
    EXPECT_NEAR(pacer.begin_frame(5.0), 1.0 / 60, 1e-9);  // the first frame: one default frame
    EXPECT_NEAR(pacer.begin_frame(5.02), 0.02, 1e-9);
    EXPECT_NEAR(pacer.begin_frame(7.0), 0.1, 1e-9);  // a stall is clamped
    EXPECT_NEAR(pacer.begin_frame(6.9), 0.0, 1e-9);  // a clock that steps back never steps the game back
    EXPECT_NEAR(pacer.wait_before_next(6.905, 30), 1.0 / 30 - 0.005, 1e-9);
    EXPECT_NEAR(pacer.wait_before_next(6.905, -1), 1.0 / 60 - 0.005, 1e-9);  // no target: the default rate
    EXPECT_EQ(pacer.wait_before_next(7.5, 60), 0.0);                         // late already: no wait
}

TEST(FrameTimes, SummarisesTheWholeLoopMedianAndTail) {
    plat::FrameTimes t;
    for (int i = 1; i <= 100; ++i) t.add({1.0, static_cast<double>(i) / 10, 0.25, 0.5});
    const auto s = t.summary();
    EXPECT_NEAR(s.median, 1.75 + 5.05, 0.06);  // events, engine, drawing and the swap
    EXPECT_NEAR(s.p95, 1.75 + 9.5, 0.06);
    EXPECT_NEAR(s.engine_median, 1.0, 1e-9);
    EXPECT_NEAR(s.events_median, 0.25, 1e-9);
    EXPECT_NEAR(s.swap_median, 0.5, 1e-9);
    EXPECT_NE(t.describe().find("over 100 frames"), std::string::npos);
    EXPECT_EQ(plat::FrameTimes().summary().median, 0);
}

}  // namespace
