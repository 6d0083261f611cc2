/*
 * Turns the active objects under the heroine's root into roles with lists of object names. look_of
 * makes three passes, over the dressing handlers, the rewarded-ad handlers and the wings on her
 * root, and files what is visible through one shared slot lookup. A role enters the result once a
 * source for it was found, even if nothing is shown for it, and text() then prints it as "none"; a
 * role without a source is left out.
 */
#include "content/run/heroine_look.h"

#include <algorithm>

#include "gameplay/DressHandler.h"
#include "gameplay/MakeOverHandler.h"
#include "gameplay/RewardedHandler.h"
#include "gameplay/ShoeHandler.h"
#include "gameplay/StageDressHandlers.h"
#include "gameplay/WingHandler.h"

namespace content::run {

namespace {

using ON = KZ::Hypercasual::LevelGenerator::ObstacleName;

// The parents must be active too, so a dress still set under a hidden stage model does not count.
bool Shown(const plat::Ref<plat::Object>& o) { return o && o->active_in_hierarchy(); }

// Roller skates count as a ride although they are worn on the feet, so the make-over pass files
// them there and not under shoes.
bool IsRide(ON name) {
    switch (name) {
        case ON::Seagways:
        case ON::BabyCart:
        case ON::RacingCar:
        case ON::Scooter:
        case ON::RollerSkates:
        case ON::Skateboard: return true;
        default: return false;
    }
}

// The children of the stages wear their own outfits beside their mother's.
bool IsChildOutfit(const CharacterHandler& h) {
    return dynamic_cast<const BabyDressHandler*>(&h) || dynamic_cast<const ToddlerDressHandler*>(&h) ||
           dynamic_cast<const KidDressHandler*>(&h) || dynamic_cast<const EarlyTeenDressHandler*>(&h) ||
           dynamic_cast<const AdultDressHandler*>(&h);
}

// "dress" is the fallback for a handler that matches none of the tests above it.
std::string RoleOf(const CharacterHandler& h) {
    if (dynamic_cast<const ShoeHandler*>(&h)) return "shoes";
    if (dynamic_cast<const HairHandler*>(&h)) return "hair";
    if (IsChildOutfit(h)) return "child's outfit";
    return "dress";
}

// Hidden objects and repeated names are dropped, so two handlers showing objects of one name give
// a single entry.
void Add(std::vector<std::string>& names, const plat::Ref<plat::Object>& o) {
    if (Shown(o) && std::find(names.begin(), names.end(), o->name()) == names.end()) names.push_back(o->name());
}

}  // namespace

std::vector<std::string> HeroineLook::of(const std::string& role) const {
    for (const auto& [r, names] : parts)
        if (r == role) return names;
    return {};
}

std::string HeroineLook::text() const {
    std::string out;
    for (const auto& [role, names] : parts) {
        if (!out.empty()) out += ", ";
        out += role + " ";
        if (names.empty()) out += "none";
        for (std::size_t i = 0; i < names.size(); ++i) out += (i ? " + " : "") + names[i];
    }
    return out;
}

HeroineLook look_of(const plat::Object& heroine) {
    static const char* const kOrder[] = {"dress",   "legs",   "hair", "shoes", "child's outfit",
                                         "make-up", "reward", "ride", "wings"};
    constexpr std::size_t kRoles = std::size(kOrder);
    std::vector<std::string> shown[kRoles];
    bool present[kRoles] = {};  // a shown model has a handler for the role
    // An unknown role would stop at the last slot, wings. The returned reference stays valid
    // because the array never grows.
    auto slot = [&](const std::string& role) -> std::vector<std::string>& {
        std::size_t i = 0;
        while (i + 1 < kRoles && role != kOrder[i]) ++i;
        present[i] = true;
        return shown[i];
    };

    for (const CharacterHandler* h : heroine.get_all_in_children<CharacterHandler>()) {
        if (!h->is_active_and_enabled()) continue;
        // Must come before RoleOf, which would file this handler under dress.
        if (const auto* makeover = dynamic_cast<const MakeOverHandler*>(h)) {
            // Claims both roles up front, so they read "none" when no item is shown.
            slot("make-up");
            slot("ride");
            for (const auto& row : makeover->_stuff) Add(slot(IsRide(row.name) ? "ride" : "make-up"), row.Obj);
            continue;
        }
        Add(slot(RoleOf(*h)), h->currentObj);
        if (const auto* shoes = dynamic_cast<const ShoeHandler*>(h))
            for (const auto& legs : shoes->legHandler) {
                // Both legs are offered and Add keeps whichever is visible.
                Add(slot("legs"), legs.highHeelLeg);
                Add(slot("legs"), legs.flatLeg);
            }
    }
    // What an earned ad put on her (the princess crown).
    for (const RewardedHandler* rewards : heroine.get_all_in_children<RewardedHandler>()) {
        if (!rewards->is_active_and_enabled()) continue;
        auto& r = slot("reward");
        for (const auto& row : rewards->Rewardeds) Add(r, row.rewardedObj);
    }
    if (const auto* wings = heroine.get<WingHandler>()) {
        auto& w = slot("wings");
        Add(w, wings->currentWing);
        Add(w, wings->currentHalo);
        // One entry stands for the pair, even if a single angel is shown.
        if (Shown(wings->leftBabyAngel) || Shown(wings->rightBabyAngel)) w.push_back("Baby Angels");
    }

    HeroineLook look;
    for (std::size_t i = 0; i < kRoles; ++i)
        if (present[i]) look.parts.emplace_back(kOrder[i], shown[i]);
    return look;
}

}  // namespace content::run
