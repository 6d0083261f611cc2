/*
 * Builds the profiles and looks that visuals share, doing the work once in their constructors. A
 * Profile limits its points and derives its key from the result; a Look works out a matrix for
 * each part and a sphere around them all. The LookPart methods return altered copies, so they can
 * be chained.
 */
#include "platform/render/look.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace plat {

Profile::Profile(std::vector<Vec2> points) : points_(std::move(points)) {
    // Kept inside the unit square, so that a part's size bounds what it draws.
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a over the points' bits
    for (Vec2& p : points_) {
        // The finite test is needed because clamp would let a NaN through; 0.8 becomes 0.5, an
        // infinity 0.
        p.x = std::isfinite(p.x) ? std::clamp(p.x, -0.5f, 0.5f) : 0;
        p.y = std::isfinite(p.y) ? std::clamp(p.y, -0.5f, 0.5f) : 0;
        for (float f : {p.x, p.y}) h = (h ^ std::bit_cast<std::uint32_t>(f)) * 1099511628211ull;
    }
    key_ = h;
}

std::shared_ptr<const Profile> make_profile(std::vector<Vec2> points) {
    return std::make_shared<const Profile>(std::move(points));
}

LookPart LookPart::turned(Vec3 degrees) const {
    LookPart p = *this;
    p.turn = degrees;
    return p;
}

LookPart LookPart::flat() const {
    // The profile stays, so the same points are now read as an outline.
    LookPart p = *this;
    p.shape = Shape::Fan;
    return p;
}

LookPart LookPart::shaded_from(Color bottom) const {
    LookPart p = *this;
    p.lower = bottom;
    return p;
}

Look::Look(std::vector<LookPart> parts) : parts_(std::move(parts)) {
    placements_.reserve(parts_.size());
    Vec3 lo{1e30f, 1e30f, 1e30f}, hi = -lo;
    std::vector<Vec3> corners;
    for (const LookPart& p : parts_) {
        const Mat4 m = Mat4::trs(p.at, Quat::euler(p.turn), p.size);
        placements_.push_back(m);
        for (float x : {-0.5f, 0.5f})
            for (float y : {-0.5f, 0.5f})
                for (float z : {-0.5f, 0.5f}) {
                    // A part is bounded by its unit cube's corners: size 2, 2, 2 at the origin
                    // gives corners at -1 and 1, and a radius of about 1.73.
                    const Vec3 c = m.transform_point({x, y, z});
                    corners.push_back(c);
                    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y), std::min(lo.z, c.z)};
                    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y), std::max(hi.z, c.z)};
                }
    }
    if (corners.empty()) return;
    centre_ = (lo + hi) * 0.5f;
    // Needs the final centre, hence a second pass over the kept corners.
    for (const Vec3& c : corners) radius_ = std::max(radius_, distance(c, centre_));
}

std::shared_ptr<const Look> make_look(std::vector<LookPart> parts) {
    return std::make_shared<const Look>(std::move(parts));
}

}  // namespace plat
