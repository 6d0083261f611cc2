/*
 * Parts lists are plain values here: the reshaping helpers copy their input and return a changed
 * copy, so one list can feed several looks, while the += operators grow a list in place. A
 * finished list goes through look() to become a shared, constant look, and named_look() keeps such
 * looks in a table for the life of the program. The profiles follow the same idea, each built on
 * first use and handed out by reference.
 */
#include "content/looks/kit.h"

#include <cmath>
#include <map>
#include <mutex>

namespace content::looks {

LookParts pair(const LookPart& right) {
    LookPart left = right;
    left.at.x = -right.at.x;
    left.turn = {right.turn.x, -right.turn.y, -right.turn.z};
    return {right, left};
}

// The two lists must be different objects, since a vector may not insert a range of itself.
LookParts& operator+=(LookParts& parts, const LookParts& more) {
    parts.insert(parts.end(), more.begin(), more.end());
    return parts;
}

LookParts& operator+=(LookParts& parts, const LookPart& more) {
    parts.push_back(more);
    return parts;
}

// The move is not scaled: with k 2 and by.y -0.5, a part at y 0.5 ends at 0.5. Turns stay as they
// were.
LookParts placed(const LookParts& parts, float k, Vec3 by) {
    LookParts out = parts;
    for (LookPart& p : out) {
        p.at = p.at * k + by;
        p.size = p.size * k;
    }
    return out;
}

// A point on +z moves towards +x: at 90 degrees, {0, 0, 1} becomes {1, 0, 0}.
LookParts turned_y(const LookParts& parts, float degrees) {
    const float a = degrees * plat::kDeg2Rad, cs = std::cos(a), sn = std::sin(a);
    LookParts out = parts;
    for (LookPart& p : out) {
        p.at = {p.at.x * cs + p.at.z * sn, p.at.y, -p.at.x * sn + p.at.z * cs};
        p.turn.y += degrees;
    }
    return out;
}

LookParts tinted(const LookParts& parts, Color tint) {
    LookParts out = parts;
    for (LookPart& p : out) {
        p.colour = {p.colour.r * tint.r, p.colour.g * tint.g, p.colour.b * tint.b, p.colour.a * tint.a};
        // The second colour is optional and is read only when the part has one.
        if (p.lower)
            p.lower = Color{p.lower->r * tint.r, p.lower->g * tint.g, p.lower->b * tint.b, p.lower->a * tint.a};
    }
    return out;
}

LookRef look(LookParts parts) { return plat::make_look(std::move(parts)); }

// The name alone is the key, so a later call with a known name ignores its `make` and `arg`;
// whatever changes the look must be part of the name. The lock is held while `make` runs, so
// `make` must not call named_look itself: the mutex is not recursive. If `make` throws, nothing is
// stored and the next call tries again.
LookRef named_look(const std::string& name, LookParts (*make)(const void*), const void* arg) {
    static std::mutex guard;
    static std::map<std::string, LookRef, std::less<>> made;
    std::lock_guard lock(guard);
    auto found = made.find(name);
    if (found != made.end()) return found->second;
    return made.emplace(name, look(make(arg))).first->second;
}

// Nothing is clamped, so `k` outside 0 to 1 runs past either colour. Alpha is mixed too.
Color mix(Color c, Color other, float k) {
    return {c.r + (other.r - c.r) * k, c.g + (other.g - c.g) * k, c.b + (other.b - c.b) * k, c.a + (other.a - c.a) * k};
}

Color darker(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

namespace profiles {

namespace {
// Points around a centre at `count` steps, their distance from it given by `radius(i)`.
std::vector<Vec2> around(int count, float (*radius)(int)) {
    std::vector<Vec2> pts;
    // One point more than `count`: the last step wraps to radius(0) and closes the outline.
    for (int i = 0; i <= count; ++i) {
        const float a = 2 * plat::kPi * static_cast<float>(i) / static_cast<float>(count);
        const float r = radius(i % count);
        // Sine in x and cosine in y put step 0 at the top.
        pts.push_back({r * std::sin(a), r * std::cos(a)});
    }
    return pts;
}
}  // namespace

const std::shared_ptr<const plat::Profile>& bottle() {
    static const auto p = plat::make_profile({{0, -0.5f},
                                              {0.45f, -0.5f},
                                              {0.5f, -0.35f},
                                              {0.5f, 0.05f},
                                              {0.3f, 0.22f},
                                              {0.16f, 0.3f},
                                              {0.16f, 0.5f},
                                              {0, 0.5f}});
    return p;
}

const std::shared_ptr<const plat::Profile>& cup() {
    // The last two points turn over the rim and down the inside, leaving a wall 0.06 thick at the
    // top.
    static const auto p = plat::make_profile({{0, -0.5f}, {0.36f, -0.5f}, {0.5f, 0.5f}, {0.44f, 0.5f}, {0.3f, -0.4f}});
    return p;
}

const std::shared_ptr<const plat::Profile>& bowl() {
    static const auto p = plat::make_profile({{0, -0.5f}, {0.3f, -0.45f}, {0.46f, -0.1f}, {0.5f, 0.5f}});
    return p;
}

const std::shared_ptr<const plat::Profile>& feather() {
    // From the root at the pivot out along +x, a scalloped trailing edge below.
    static const auto p = plat::make_profile({{0, 0.12f},
                                              {0.2f, 0.3f},
                                              {0.42f, 0.42f},
                                              {0.5f, 0.34f},
                                              {0.44f, 0.12f},
                                              {0.46f, -0.02f},
                                              {0.36f, -0.1f},
                                              {0.36f, -0.26f},
                                              {0.24f, -0.28f},
                                              {0.2f, -0.42f},
                                              {0.08f, -0.34f},
                                              {0.02f, -0.5f},
                                              {0, -0.2f}});
    return p;
}

const std::shared_ptr<const plat::Profile>& star() {
    // Ten steps of 36 degrees alternate tip and notch; step 0 is a tip, so the star points
    // straight up.
    static const auto p = plat::make_profile(around(10, [](int i) { return i % 2 ? 0.2f : 0.5f; }));
    return p;
}

const std::shared_ptr<const plat::Profile>& leaf() {
    static const auto p = plat::make_profile({{0, -0.5f},
                                              {0.2f, -0.25f},
                                              {0.26f, 0.05f},
                                              {0.14f, 0.35f},
                                              {0, 0.5f},
                                              {-0.14f, 0.35f},
                                              {-0.26f, 0.05f},
                                              {-0.2f, -0.25f},
                                              {0, -0.5f}});
    return p;
}

const std::shared_ptr<const plat::Profile>& heart() {
    static const auto p = plat::make_profile({{0, -0.5f},
                                              {0.3f, -0.18f},
                                              {0.48f, 0.1f},
                                              {0.44f, 0.36f},
                                              {0.26f, 0.46f},
                                              {0.08f, 0.38f},
                                              {0, 0.26f},
                                              {-0.08f, 0.38f},
                                              {-0.26f, 0.46f},
                                              {-0.44f, 0.36f},
                                              {-0.48f, 0.1f},
                                              {-0.3f, -0.18f},
                                              {0, -0.5f}});
    return p;
}

const std::shared_ptr<const plat::Profile>& cloud() {
    // Radius runs 0.36, 0.44, 0.5, 0.44 and repeats, giving four lumps with dips at the top,
    // bottom and sides.
    static const auto p =
        plat::make_profile(around(16, [](int i) { return i % 4 == 0 ? 0.36f : 0.5f - (i % 2) * 0.06f; }));
    return p;
}

}  // namespace profiles

}  // namespace content::looks
