// The heroine's make-over items and the rides of the later stages: the objects
// the make-over gates put on her, each on the model of the stage it belongs to,
// and the handler on her root that shows them. The dirt of a trash bin hangs
// on the root itself, since a bin can stand on any stage's track.
#include "content/run/run_parts.h"
#include "content/run/wear.h"
#include "gameplay/AnimationHandler.h"
#include "gameplay/MakeOverHandler.h"

namespace content::run {

namespace {
using plat::Color;
using ON = KZ::Hypercasual::LevelGenerator::ObstacleName;
using AH = AnimationHandler;
}  // namespace

void add_makeover(plat::Engine& e, plat::Object& heroine, AnimationHandler& models) {
    auto& makeover = heroine.add<MakeOverHandler>();
    struct Item {
        ON name;
        AH::Model AH::*model;  // null: on the heroine's root
        const char* title;
        Wear where;
        Color colour;
    };
    const Item items[] = {
        {ON::TrashBin, nullptr, "Dirt Smudges", Wear::Aura, {0.4f, 0.3f, 0.15f, 0.5f}},
        {ON::Perfume, &AH::datingWomen, "Perfume Sparkle", Wear::Aura, {1.0f, 0.6f, 0.9f, 0.35f}},
        {ON::Shower, &AH::datingWomen, "Fresh Glow", Wear::Aura, {0.6f, 0.9f, 1.0f, 0.35f}},
        {ON::GoodFlower, &AH::datingWomen, "Roses", Wear::Hand, {0.9f, 0.1f, 0.2f}},
        {ON::BadFlower, &AH::datingWomen, "Wilted Flowers", Wear::Hand, {0.5f, 0.45f, 0.2f}},
        {ON::GoodWeedingHeadPiece, &AH::datingWomen, "Tiara", Wear::Head, {0.95f, 0.85f, 0.3f}},
        {ON::BadWeddingHeadPiece, &AH::datingWomen, "Shower Cap", Wear::Head, {0.75f, 0.9f, 0.95f}},
        {ON::Seagways, &AH::pregnantWomen, "Segway", Wear::Ride, {0.2f, 0.2f, 0.25f}},
        {ON::BabyCart, &AH::babyWomen, "Pram", Wear::Ride, {0.3f, 0.5f, 0.8f}},
        {ON::RacingCar, &AH::toddler, "Racing Car", Wear::Ride, {0.9f, 0.15f, 0.1f}},
        {ON::Scooter, &AH::kid, "Scooter", Wear::Ride, {0.2f, 0.7f, 0.9f}},
        {ON::RollerSkates, &AH::earlyTeen, "Roller Skates", Wear::Shoes, {0.95f, 0.4f, 0.8f}},
        {ON::Skateboard, &AH::adult, "Skateboard", Wear::Ride, {0.95f, 0.75f, 0.1f}},
    };
    for (const Item& item : items) {
        plat::Object& on = item.model ? (models.*item.model)->object() : heroine;
        const float height = item.model ? 0.0f : figure_height(models.datingWomen->object());
        makeover._stuff.push_back({item.name, wear(e, on, item.title, item.where, item.colour, false, height).ref()});
    }
}

}  // namespace content::run
