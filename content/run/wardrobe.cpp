// What the heroine and her children wear at each stage: every model's outfit
// table, and for the dating and wedding heroine her hair, her shoes and the leg
// variants of each dress. The looks and the gates that put them on come from
// content/looks/wardrobe.cpp; here they become the objects the dressing
// handlers show and hide.
#include "content/looks/wardrobe.h"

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

using plat::Engine;
using plat::Object;
using plat::Ref;
using ON = KZ::Hypercasual::LevelGenerator::ObstacleName;
using AH = AnimationHandler;
namespace L = looks;

// Adds the rack's outfits under `model` and fills the handler's table: the start
// outfit is shown and current, the rest hidden.
std::vector<Ref<Object>> fill(Engine& e, Object& model, CharacterHandler& handler, const L::Rack& rack) {
    std::vector<Ref<Object>> made;
    for (const L::Outfit& o : rack.outfits) {
        const L::Build b = rack.build;
        const L::Garment g = o.garment;
        Object& piece = wear(
            e, model, o.title, [b, g] { return L::garment(b, g); }, o.gate == ON::None);
        made.push_back(piece.ref());
        if (o.gate == ON::None)
            handler.currentObj = piece.ref();
        else
            handler._stuff.push_back({o.gate, piece.ref()});
    }
    return made;
}

// The heroine of the Dating and Wedding levels: dress with legs, shoes, hair.
void heroine(Engine& e, Object& model) {
    auto& dress = model.add<DressHandler>();
    auto& shoes = model.add<ShoeHandler>();
    auto& hair = model.add<HairHandler>();
    const std::vector<Ref<Object>> dresses = fill(e, model, dress, L::rack_of(L::Wearer::Heroine));
    std::vector<Ref<Object>> heels, flats;
    for (const L::Footwear& f : L::footwear()) {
        const L::Footwear pair = f;
        Object& o = wear(
            e, model, f.title, [pair] { return L::shoes(L::Build::Woman, pair.style, pair.colour); },
            f.gate == ON::None);
        (f.heels ? heels : flats).push_back(o.ref());
        if (f.gate == ON::None)
            shoes.currentObj = o.ref();
        else
            shoes._stuff.push_back({f.gate, o.ref()});
    }
    for (const L::Hairdo& d : L::hairdos()) {
        const L::Hairdo style = d;
        Object& o = wear(
            e, model, d.title, [style] { return L::hair(L::Build::Woman, style.style, style.colour); },
            d.gate == ON::None);
        if (d.gate == ON::None)
            hair.currentObj = o.ref();
        else
            hair._stuff.push_back({d.gate, o.ref()});
    }
    // Each dress has its legs posed for heels and for flat shoes; she starts on flats.
    for (const Ref<Object>& d : dresses) {
        const bool startDress = d == dresses.front();
        Object& high = wear(e, model, d->name() + " Legs on Heels",
                            [] { return L::legs(L::Build::Woman, L::colours::skin, true); });
        Object& flat = wear(
            e, model, d->name() + " Legs on Flats", [] { return L::legs(L::Build::Woman, L::colours::skin, false); },
            startDress);
        shoes.legHandler.push_back({d, high.ref(), flat.ref(), heels, flats});
    }
}

struct Stage {
    L::Wearer wearer;
    AH::Model AH::*model;
    CharacterHandler& (*add)(Object&);
};

// Makes a plain function out of a handler type, so that Rack can store it. H must derive from
// CharacterHandler for the return to compile.
template <class H>
CharacterHandler& with(Object& o) {
    return o.add<H>();
}

// The later stages' mothers and children, each with the handler of its channel.
constexpr Stage kStages[] = {
    {L::Wearer::Pregnant, &AH::pregnantWomen, with<MaternityDressHandler>},
    {L::Wearer::BabyMother, &AH::babyWomen, with<BabyMomDressHandler>},
    {L::Wearer::Baby, &AH::baby, with<BabyDressHandler>},
    {L::Wearer::ToddlerMother, &AH::toddlerMom, with<ToddlerMomDressHandler>},
    {L::Wearer::Toddler, &AH::toddler, with<ToddlerDressHandler>},
    {L::Wearer::KidMother, &AH::kidMom, with<KidMomDressHandler>},
    {L::Wearer::Kid, &AH::kid, with<KidDressHandler>},
    {L::Wearer::TeenMother, &AH::earlyTeenMom, with<EarlyTeenMomDressHandler>},
    {L::Wearer::AdultMother, &AH::adultMom, with<AdultMomDressHandler>},
    {L::Wearer::Daughter, &AH::adult, with<AdultDressHandler>},
};

// The early teen's outfits come with their own shoes: the outfit's second child.
void early_teen(Engine& e, Object& model) {
    auto& handler = model.add<EarlyTeenDressHandler>();
    const float h = figure_height(model);
    for (const L::Outfit& o : L::rack_of(L::Wearer::Teen).outfits) {
        const bool start = o.gate == ON::None;
        Object& outfit = parts::node(e, model, o.title, {}, start);
        const L::Garment g = o.garment;
        wear(
            e, outfit, std::string(o.title) + " Top", [g] { return L::garment(L::Build::Teen, g); }, true, h);
        const L::Outfit shoes = o;
        wear(
            e, outfit, o.shoes_title, [shoes] { return L::shoes(L::Build::Teen, shoes.shoes, shoes.shoes_colour); },
            true, h);
        if (start) {
            handler.currentObj = outfit.ref();
            handler.curShoes = outfit.child(1)->ref();
        } else {
            handler._stuff.push_back({o.gate, outfit.ref()});
        }
    }
}

}  // namespace

void add_wardrobe(Engine& e, AnimationHandler& models) {
    heroine(e, models.datingWomen->object());
    early_teen(e, models.earlyTeen->object());
    for (const Stage& s : kStages) {
        Object& model = (models.*s.model)->object();
        fill(e, model, s.add(model), L::rack_of(s.wearer));
    }
}

}  // namespace content::run
