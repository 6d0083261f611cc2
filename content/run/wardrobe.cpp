// What the heroine and her children wear at each stage: every model's outfit
// table, and for the dating and wedding heroine her hair, her shoes and the leg
// variants of each dress. Every row names its gate; the good gate's garment and
// the bad one's differ in colour as well as in name, so the swap is plain to see.
#include <string>
#include <vector>

#include "content/run/run_parts.h"
#include "content/run/wear.h"
#include "gameplay/AnimationHandler.h"
#include "gameplay/DressHandler.h"
#include "gameplay/ShoeHandler.h"
#include "gameplay/StageDressHandlers.h"

namespace content::run {

namespace {

using plat::Color;
using plat::Engine;
using plat::Object;
using plat::Ref;
using ON = KZ::Hypercasual::LevelGenerator::ObstacleName;
using AH = AnimationHandler;

// One garment: the gate that gives it, its title and its colour. A table should hold one None row,
// since a second would also be shown and would replace the first as currentObj.
struct Piece {
    ON name;  // None: the start garment
    const char* title;
    Color colour;
};

// Adds the pieces under `model` and fills the handler's table: the start piece
// is shown and current, the rest hidden.
std::vector<Ref<Object>> fill(Engine& e, Object& model, CharacterHandler& handler, Wear where,
                              const std::vector<Piece>& pieces) {
    // Lists every piece in table order, the start one included, whereas _stuff leaves the start
    // piece out. With None first and a fresh handler, made[1] is the piece in _stuff[0].
    std::vector<Ref<Object>> made;
    for (const Piece& p : pieces) {
        Object& o = wear(e, model, p.title, where, p.colour, p.name == ON::None);
        made.push_back(o.ref());
        if (p.name == ON::None)
            handler.currentObj = o.ref();
        else
            handler._stuff.push_back({p.name, o.ref()});
    }
    // Only heroine() uses the result, to pair dresses and shoes with legs; the other calls drop
    // it.
    return made;
}

// The heroine of the Dating and Wedding levels: dress with legs, shoes, hair.
void heroine(Engine& e, Object& model) {
    // Dress, shoes and hair each have a handler with its own table and current piece, so filling
    // one leaves the others alone.
    auto& dress = model.add<DressHandler>();
    auto& shoes = model.add<ShoeHandler>();
    auto& hair = model.add<HairHandler>();
    // The start dress must stay first: the leg loop below takes dresses.front() as the one worn at
    // the start.
    const std::vector<Ref<Object>> dresses = fill(e, model, dress, Wear::Dress,
                                                  {{ON::None, "Summer Dress", {0.55f, 0.75f, 0.95f}},
                                                   {ON::GoodDatingDress, "Date Dress", {0.85f, 0.1f, 0.25f}},
                                                   {ON::BadDatingDress, "Frumpy Dress", {0.5f, 0.42f, 0.3f}},
                                                   {ON::GoodWeddingDress, "Bridal Gown", {0.98f, 0.97f, 0.94f}},
                                                   {ON::BadWeddingDress, "Plain Gown", {0.6f, 0.6f, 0.58f}}});
    // The order matters, as the heel and flat lists below pick shoes by index; a row inserted in
    // the middle would shift them.
    const std::vector<Ref<Object>> worn = fill(e, model, shoes, Wear::Shoes,
                                               {{ON::None, "Ballet Flats", {0.9f, 0.75f, 0.8f}},
                                                {ON::GoodDatingShoes, "High Heels", {0.8f, 0.05f, 0.1f}},
                                                {ON::BadDatingShoes, "Flat Shoes", {0.45f, 0.35f, 0.25f}},
                                                {ON::GoodWeddingShoes, "Glass Heels", {0.8f, 0.95f, 1.0f}},
                                                {ON::BadWeddingShoes, "Rubber Boots", {0.2f, 0.5f, 0.2f}}});
    fill(e, model, hair, Wear::Hair,
         {{ON::None, "Ponytail", {0.45f, 0.3f, 0.15f}},
          {ON::GoodDatingHair, "Salon Hair", {0.75f, 0.5f, 0.2f}},
          {ON::BadDatingHair, "Messy Hair", {0.3f, 0.25f, 0.2f}},
          {ON::GoodWeddingHair, "Bridal Updo", {0.9f, 0.75f, 0.45f}},
          {ON::BadWeddingHair, "Bad Hair Day", {0.4f, 0.4f, 0.35f}}});

    // Heels and boots: worn[0] flats, [1] heels, [2] flat shoes, [3] glass heels, [4] rubber boots.
    const std::vector<Ref<Object>> heels = {worn[1], worn[3]};
    const std::vector<Ref<Object>> flats = {worn[0], worn[2], worn[4]};
    // Five dresses with two leg variants each make ten leg objects, of which one is shown at the
    // start: "Summer Dress Legs on Flats".
    for (const Ref<Object>& d : dresses) {
        // The start shoes, Ballet Flats, are in the flats list, so the flat variant is the one
        // shown with the start dress. Changing the start shoes to heels means showing the other
        // variant.
        const bool startDress = d == dresses.front();
        Object& high = wear(e, model, d->name() + " Legs on Heels", Wear::Legs, parts::palette::skin);
        Object& flat = wear(e, model, d->name() + " Legs on Flats", Wear::Legs, parts::palette::skin, startDress);
        // Filled by position: dress, legs on heels, legs on flats, heeled shoes, flat shoes. The
        // two leg references have the same type, so swapping them would still compile.
        shoes.legHandler.push_back({d, high.ref(), flat.ref(), heels, flats});
    }
}

// What one model needs: where AnimationHandler keeps it, how to add its handler, and its garments.
struct Rack {
    // A pointer to member, so the table can be built without an AnimationHandler and applied to
    // whichever one is passed in.
    AH::Model AH::*model;
    CharacterHandler& (*add)(Object&);
    std::vector<Piece> pieces;
};

// Makes a plain function out of a handler type, so that Rack can store it. H must derive from
// CharacterHandler for the return to compile.
template <class H>
CharacterHandler& with(Object& o) {
    return o.add<H>();
}

// The later stages' mothers and children.
const std::vector<Rack>& racks() {
    // Built on the first call and shared after that. It holds only names, colours and pointers to
    // code or members, no scene objects, so it can serve any engine.
    static const std::vector<Rack> list = {
        {&AH::pregnantWomen,
         with<MaternityDressHandler>,
         {{ON::None, "Loose Tunic", {0.8f, 0.7f, 0.9f}},
          {ON::GoodMaternityDress, "Comfy Dress", {0.6f, 0.85f, 0.65f}},
          {ON::BadMaternityDress, "Tight Jeans", {0.2f, 0.25f, 0.5f}}}},
        {&AH::babyWomen,
         with<BabyMomDressHandler>,
         {{ON::None, "Knit Cardigan", {0.8f, 0.65f, 0.5f}},
          {ON::GoodBabyMotherClothes, "Smart Outfit", {0.3f, 0.5f, 0.85f}},
          {ON::BadBabyMotherClothes, "Old Pyjamas", {0.55f, 0.55f, 0.45f}}}},
        {&AH::baby,
         with<BabyDressHandler>,
         {{ON::None, "Plain Romper", {0.95f, 0.95f, 0.85f}},
          {ON::GoodBabyClothes, "Cosy Onesie", {0.95f, 0.8f, 0.3f}},
          {ON::BadBabyClothes, "Itchy Wool", {0.5f, 0.45f, 0.4f}}}},
        {&AH::toddlerMom,
         with<ToddlerMomDressHandler>,
         {{ON::None, "Jeans and Tee", {0.35f, 0.45f, 0.7f}},
          {ON::GoodToddlerMotherClothes, "Chic Outfit", {0.9f, 0.4f, 0.55f}},
          {ON::BadToddlerMotherClothes, "Stained Shirt", {0.7f, 0.65f, 0.45f}}}},
        {&AH::toddler,
         with<ToddlerDressHandler>,
         {{ON::None, "Striped Tee", {0.95f, 0.6f, 0.3f}},
          {ON::GoodToddlerClothes, "Cute Dungarees", {0.35f, 0.6f, 0.95f}},
          {ON::BadToddlerClothes, "Torn Clothes", {0.45f, 0.4f, 0.35f}}}},
        {&AH::kidMom,
         with<KidMomDressHandler>,
         {{ON::None, "Wool Sweater", {0.6f, 0.3f, 0.3f}},
          {ON::KidMomGoodDress, "Smart Blazer", {0.15f, 0.2f, 0.45f}},
          {ON::KidMomBadDress, "Baggy Tracksuit", {0.5f, 0.5f, 0.5f}}}},
        {&AH::kid,
         with<KidDressHandler>,
         {{ON::None, "Play Clothes", {0.3f, 0.75f, 0.5f}},
          {ON::KidGoodDress, "School Uniform", {0.1f, 0.2f, 0.55f}},
          {ON::KidBadDress, "Scruffy Clothes", {0.55f, 0.45f, 0.3f}}}},
        {&AH::earlyTeenMom,
         with<EarlyTeenMomDressHandler>,
         {{ON::None, "Silk Blouse", {0.95f, 0.85f, 0.75f}},
          {ON::EarlyTeenMomGoodDress, "Elegant Suit", {0.25f, 0.25f, 0.3f}},
          {ON::EarlyTeenMomBadDress, "Worn Cardigan", {0.55f, 0.5f, 0.4f}}}},
        {&AH::adultMom,
         with<AdultMomDressHandler>,
         {{ON::None, "House Dress", {0.7f, 0.6f, 0.75f}},
          {ON::AdultMomGoodDress, "Graceful Dress", {0.5f, 0.2f, 0.55f}},
          {ON::AdultMomBadDress, "Shabby Dress", {0.5f, 0.45f, 0.35f}}}},
        {&AH::adult,
         with<AdultDressHandler>,
         {{ON::None, "Casual Wear", {0.5f, 0.7f, 0.8f}},
          {ON::AdultScientistDress, "Lab Coat", {0.97f, 0.97f, 0.97f}},
          {ON::AdultInfluencerDress, "Glam Outfit", {0.95f, 0.3f, 0.7f}}}},
    };
    return list;
}

// The early teen's outfits come with their own shoes: the outfit's second child.
void early_teen(Engine& e, Object& model) {
    // Does not go through fill(), because an outfit here is a node holding two pieces rather than
    // a single shape.
    auto& handler = model.add<EarlyTeenDressHandler>();
    struct Outfit {
        ON name;
        const char* title;
        const char* shoes;
        Color top, feet;
    };
    const Outfit outfits[] = {
        {ON::None, "Denim Jacket", "Canvas Shoes", {0.3f, 0.4f, 0.65f}, {0.9f, 0.9f, 0.85f}},
        {ON::EarlyTeenGoodDress, "Trendy Outfit", "White Trainers", {0.95f, 0.45f, 0.6f}, {1.0f, 1.0f, 1.0f}},
        {ON::EarlyTeenBadDress, "Sloppy Hoodie", "Muddy Sneakers", {0.45f, 0.45f, 0.4f}, {0.4f, 0.3f, 0.2f}},
    };
    for (const Outfit& o : outfits) {
        const bool start = o.name == ON::None;
        // Only this node is shown or hidden; the top and shoes under it are both authored as shown
        // and follow it.
        Object& outfit = parts::node(e, model, o.title, {}, start);
        // The height is taken from the model because the outfit node has no Body, and measuring it
        // would give the fallback of 1.7. For a figure 1.5 tall the top sits at 0.87, where the
        // fallback would put it at 0.986.
        wear(e, outfit, std::string(o.title) + " Top", Wear::Dress, o.top, true, figure_height(model));
        // Must be added after the top, since the shoes are found as child(1).
        wear(e, outfit, o.shoes, Wear::Shoes, o.feet, true, figure_height(model));
        if (start) {
            handler.currentObj = outfit.ref();
            // Children count from zero: 0 is the top, 1 the shoes.
            handler.curShoes = outfit.child(1)->ref();
        } else {
            handler._stuff.push_back({o.name, outfit.ref()});
        }
    }
}

}  // namespace

// The dating, early teen and ten rack models must already be set in models, as each is
// dereferenced here. The dating model serves the wedding too, so its tables carry the gates of
// both levels.
void add_wardrobe(Engine& e, AnimationHandler& models) {
    heroine(e, models.datingWomen->object());
    early_teen(e, models.earlyTeen->object());
    for (const Rack& r : racks()) {
        // The parentheses are needed: -> binds tighter than .*, so the member has to be picked
        // before its object is asked for.
        Object& model = (models.*r.model)->object();
        // The handler is added to the model first, and fill() then receives it as its base class.
        fill(e, model, r.add(model), Wear::Dress, r.pieces);
    }
}

}  // namespace content::run
