// The heroine's make-over items and the rides of the later stages: the objects
// the make-over gates put on her, each on the model of the stage it belongs to,
// and the handler on her root that shows them. The dirt of a trash bin hangs
// on the root itself, since a bin can stand on any stage's track.
#include "content/looks/wearables.h"
#include "content/run/run_parts.h"
#include "content/run/wear.h"
#include "gameplay/AnimationHandler.h"
#include "gameplay/MakeOverHandler.h"

namespace content::run {

namespace {
using ON = KZ::Hypercasual::LevelGenerator::ObstacleName;
using AH = AnimationHandler;
}  // namespace

void add_makeover(plat::Engine& e, plat::Object& heroine, AnimationHandler& models) {
    namespace L = looks;
    auto& makeover = heroine.add<MakeOverHandler>();
    // Each item is either something she wears (a make-over) or a ride, on the
    // model of its stage; its look is authored for that model's build.
    struct Item {
        ON name;
        AH::Model AH::*model;  // null: on the heroine's root
        const char* title;
        L::Build build;
        bool ride;
        L::Makeover wears;
        L::Ride rides;
    };
    constexpr auto M = false, R = true;
    const Item items[] = {
        {ON::TrashBin, nullptr, "Dirt Smudges", L::Build::Woman, M, L::Makeover::Dirt, {}},
        {ON::Perfume, &AH::datingWomen, "Perfume Sparkle", L::Build::Woman, M, L::Makeover::Perfume, {}},
        {ON::Shower, &AH::datingWomen, "Fresh Glow", L::Build::Woman, M, L::Makeover::Glow, {}},
        {ON::GoodFlower, &AH::datingWomen, "Roses", L::Build::Woman, M, L::Makeover::Roses, {}},
        {ON::BadFlower, &AH::datingWomen, "Wilted Flowers", L::Build::Woman, M, L::Makeover::Wilted, {}},
        {ON::GoodWeedingHeadPiece, &AH::datingWomen, "Tiara", L::Build::Woman, M, L::Makeover::Tiara, {}},
        {ON::BadWeddingHeadPiece, &AH::datingWomen, "Shower Cap", L::Build::Woman, M, L::Makeover::ShowerCap, {}},
        {ON::Seagways, &AH::pregnantWomen, "Segway", L::Build::Pregnant, R, {}, L::Ride::Segway},
        {ON::BabyCart, &AH::babyWomen, "Pram", L::Build::Woman, R, {}, L::Ride::Pram},
        {ON::RacingCar, &AH::toddler, "Racing Car", L::Build::Toddler, R, {}, L::Ride::RacingCar},
        {ON::Scooter, &AH::kid, "Scooter", L::Build::Kid, R, {}, L::Ride::Scooter},
        {ON::Skateboard, &AH::adult, "Skateboard", L::Build::Woman, R, {}, L::Ride::Skateboard},
    };
    for (const Item& item : items) {
        plat::Object& on = item.model ? (models.*item.model)->object() : heroine;
        const float height = item.model ? 0.0f : figure_height(models.datingWomen->object());
        const Item it = item;
        plat::Object& piece = wear(
            e, on, item.title, [it] { return it.ride ? L::ride(it.rides, it.build) : L::makeover(it.wears, it.build); },
            false, height);
        makeover._stuff.push_back({item.name, piece.ref()});
    }
    // The early teen's roller skates are shoes with wheels, over the shoes of her outfit.
    plat::Object& teen = models.earlyTeen->object();
    makeover._stuff.push_back({ON::RollerSkates, wear(e, teen, "Roller Skates", [] {
                                                     return L::shoes(L::Build::Teen, L::Shoe::Skates,
                                                                     L::colours::hex(0xFF6FA8));
                                                 }).ref()});
}

}  // namespace content::run
