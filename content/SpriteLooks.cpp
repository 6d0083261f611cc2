#include "content/SpriteLooks.h"

#include <array>
#include <utility>

namespace content {

namespace {
const std::array<std::pair<std::string_view, SpriteLook>, 6> kLooks{{
    // The mark of a button that plays a rewarded ad.
    {"AdIcon", {Shape::Marker, {1, 0.85f, 0.2f, 1}, "AD"}},
    // The rewarded-ad button's loading icon (the ad settings' adLoadingIcon): a ring
    // with a gap, which reads as "busy" as it spins.
    {"AdLoadingIcon", {Shape::Cylinder, {1, 1, 1, 1}, "loading ring"}},
    {"LoadingCover", {Shape::Plane, {0.98f, 0.86f, 0.9f, 1}, ""}},
    {"LoadingBarFrame", {Shape::Box, {0.3f, 0.2f, 0.28f, 1}, ""}},
    {"LoadingBarFill", {Shape::Box, {0.95f, 0.45f, 0.65f, 1}, ""}},
    {"SplashLogo", {Shape::Marker, {0.85f, 0.3f, 0.55f, 1}, "Milestones"}},
}};
}  // namespace

const SpriteLook* sprite_look(std::string_view id) {
    for (auto& [name, look] : kLooks)
        if (name == id) return &look;
    return nullptr;
}

}  // namespace content
