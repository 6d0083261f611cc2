// Outfit swaps as the player meets them: on every stage the heroine runs through
// its outfit gates and the model's handler shows the garment of the gate taken,
// and only that one; the dating and wedding legs follow her shoes.
#include <map>

#include "gameplay/DressHandler.h"
#include "gameplay/ShoeHandler.h"
#include "gameplay/StageDressHandlers.h"
#include "tests/gameplay/walk_fixture.h"

namespace runtest {
namespace {

using OutfitTest = WalkGame;
using Finder = CharacterHandler* (*)(const Object&);

// Turns a handler type into a plain function, so that the tables can hold it. The result is null
// if no such handler is found under the heroine. Each type gives one fixed address, which also
// serves as the key for its garments below.
template <class H>
CharacterHandler* on(const Object& heroine) {
    return heroine.get_in_children<H>();
}

// One gate and the garment it must leave showing, given by the name of its object.
struct Swap {
    N gate;  // the next one ahead of her
    Finder handler;
    const char* shows;
};

// The heroine runs forward through these gates without a new boot, so a row placed out of track
// order would name a gate that is not the next one ahead.
struct StageSwaps {
    LevelType stage;
    std::vector<Swap> swaps;  // in track order
};

// Gates for different handlers are mixed within a stage, as they stand on the track. A handler
// therefore keeps its garment while others change, and its later rows start from what its earlier
// ones put on.
const StageSwaps kStages[] = {
    {LevelType::Dating,
     {{N::GoodDatingDress, on<DressHandler>, "Date Dress"},
      {N::GoodDatingHair, on<HairHandler>, "Salon Hair"},
      {N::BadDatingShoes, on<ShoeHandler>, "Flat Shoes"},
      {N::BadDatingDress, on<DressHandler>, "Frumpy Dress"},
      {N::GoodDatingShoes, on<ShoeHandler>, "High Heels"},
      {N::BadDatingHair, on<HairHandler>, "Messy Hair"}}},
    {LevelType::Wedding,
     {{N::BadWeddingDress, on<DressHandler>, "Plain Gown"},
      {N::GoodWeddingHair, on<HairHandler>, "Bridal Updo"},
      {N::BadWeddingShoes, on<ShoeHandler>, "Rubber Boots"},
      {N::GoodWeddingDress, on<DressHandler>, "Bridal Gown"},
      {N::GoodWeddingShoes, on<ShoeHandler>, "Glass Heels"}}},
    {LevelType::Maternity,
     {{N::GoodMaternityDress, on<MaternityDressHandler>, "Comfy Dress"},
      {N::BadMaternityDress, on<MaternityDressHandler>, "Tight Jeans"}}},
    {LevelType::Baby,
     {{N::GoodBabyClothes, on<BabyDressHandler>, "Cosy Onesie"},
      {N::GoodBabyMotherClothes, on<BabyMomDressHandler>, "Smart Outfit"},
      {N::BadBabyClothes, on<BabyDressHandler>, "Itchy Wool"},
      {N::BadBabyMotherClothes, on<BabyMomDressHandler>, "Old Pyjamas"}}},
    {LevelType::Toddler,
     {{N::GoodToddlerClothes, on<ToddlerDressHandler>, "Cute Dungarees"},
      {N::BadToddlerMotherClothes, on<ToddlerMomDressHandler>, "Stained Shirt"},
      {N::BadToddlerClothes, on<ToddlerDressHandler>, "Torn Clothes"},
      {N::GoodToddlerMotherClothes, on<ToddlerMomDressHandler>, "Chic Outfit"}}},
    {LevelType::Kid,
     {{N::KidGoodDress, on<KidDressHandler>, "School Uniform"},
      {N::KidMomBadDress, on<KidMomDressHandler>, "Baggy Tracksuit"},
      {N::KidBadDress, on<KidDressHandler>, "Scruffy Clothes"},
      {N::KidMomGoodDress, on<KidMomDressHandler>, "Smart Blazer"}}},
    {LevelType::EarlyTeen,
     {{N::EarlyTeenBadDress, on<EarlyTeenDressHandler>, "Sloppy Hoodie"},
      {N::EarlyTeenMomGoodDress, on<EarlyTeenMomDressHandler>, "Elegant Suit"},
      {N::EarlyTeenGoodDress, on<EarlyTeenDressHandler>, "Trendy Outfit"},
      {N::EarlyTeenMomBadDress, on<EarlyTeenMomDressHandler>, "Worn Cardigan"}}},
    {LevelType::Adult,
     {{N::AdultInfluencerDress, on<AdultDressHandler>, "Glam Outfit"},
      {N::AdultMomGoodDress, on<AdultMomDressHandler>, "Graceful Dress"},
      {N::AdultScientistDress, on<AdultDressHandler>, "Lab Coat"},
      {N::AdultMomBadDress, on<AdultMomDressHandler>, "Shabby Dress"}}},
};

// For each stage the handlers are checked in their start garments first, then the gates are walked
// in order and the garment is compared after each. The stage's name is added to any failure, since
// one loop covers them all.
TEST_F(OutfitTest, EachStagesGatesShowTheirGarmentAndOnlyThatOne) {
    for (const StageSwaps& stage : kStages) {
        SCOPED_TRACE(plat::name_of(stage.stage));
        Boot(stage.stage);
        // This stage's outfit gates come after the honeymoon, which has to be played through
        // before its handlers are looked up.
        if (stage.stage == LevelType::Maternity) ThroughHoneymoon();
        // Every handler of the stage starts in its start garment alone.
        std::map<Finder, std::vector<plat::Ref<Object>>> pieces;
        for (const Swap& s : stage.swaps) {
            // A handler that appears in several rows, such as the baby's, is collected once,
            // before any gate has changed its garment.
            if (pieces.count(s.handler)) continue;
            CharacterHandler* handler = s.handler(Heroine());
            // Ends the test here, because the handler is dereferenced in the next lines.
            ASSERT_NE(handler, nullptr) << "no shown model dresses for " << plat::name_of(s.gate);
            pieces[s.handler] = Pieces(*handler);
            // Compared with a single name, so a second garment left on would fail just as a
            // missing one would.
            EXPECT_EQ(Shown(pieces[s.handler]), handler->currentObj->name());
        }
        for (const Swap& s : stage.swaps) {
            WalkInto(s.gate);
            // Only the pieces of the handler this gate belongs to are compared.
            EXPECT_EQ(Shown(pieces[s.handler]), s.shows) << plat::name_of(s.gate);
        }
    }
}

// ---- the dating and wedding legs ----

// The heroine's dress and the one leg variant shown under it.
struct DressAndLegs {
    std::string dress, legs;
};

class LegsTest : public WalkGame {
protected:
    // Collects both variants, heel and flat, of every row, not just those of the present dress.
    // Legs left over from an earlier dress would therefore show up in the result as well.
    DressAndLegs Now() {
        auto& shoes = Dresser<ShoeHandler>();
        std::vector<plat::Ref<Object>> legs;
        for (const auto& row : shoes.legHandler) {
            legs.push_back(row.highHeelLeg);
            legs.push_back(row.flatLeg);
        }
        return {Dresser<DressHandler>().currentObj->name(), Shown(legs)};
    }
};

// The legs depend on two things, the dress and the shoes, and on Dating a change of either one
// updates them at once. The walk changes them in turn: dress, heels, the same dress again, flats.
TEST_F(LegsTest, DatingShoesSwapTheLegsAtOnceAndTheSameDressTwiceStaysOn) {
    Boot(LevelType::Dating);
    EXPECT_EQ(Now().legs, "Summer Dress Legs on Flats");
    WalkInto(N::GoodDatingDress);
    EXPECT_EQ(Now().legs, "Date Dress Legs on Flats") << "the new dress takes the legs for the flats she wears";
    WalkInto(N::GoodDatingShoes);
    EXPECT_EQ(Now().legs, "Date Dress Legs on Heels");
    // The same dress again: hidden and shown again, with the legs for her heels.
    WalkInto(N::GoodDatingDress);
    EXPECT_EQ(Now().dress, "Date Dress");
    // Here the old and the new garment are the same object. It has to be hidden before it is
    // shown; the other way round she would end up without a dress.
    EXPECT_TRUE(Dresser<DressHandler>().currentObj->active_self());
    EXPECT_EQ(Now().legs, "Date Dress Legs on Heels");
    WalkInto(N::BadDatingShoes);
    EXPECT_EQ(Now().legs, "Date Dress Legs on Flats");
}

// Unlike on Dating, the shoe gate alone changes nothing here: she keeps the flat legs of her first
// dress. The choice of shoes is still remembered, and the next dress picks its legs by it.
TEST_F(LegsTest, WeddingShoesWaitForTheNextDress) {
    Boot(LevelType::Wedding);
    WalkInto(N::GoodWeddingShoes);
    EXPECT_EQ(Now().legs, "Summer Dress Legs on Flats") << "a wedding shoe leaves the legs";
    WalkInto(N::GoodWeddingDress);
    EXPECT_EQ(Now().dress, "Bridal Gown");
    EXPECT_EQ(Now().legs, "Bridal Gown Legs on Heels") << "glass heels take the high-heel legs";
}

// A hidden model's handler leaves its channel and misses the gates meanwhile;
// shown again it listens once, not twice.
TEST_F(OutfitTest, AHandlerListensOnlyWhileItsModelIsShown) {
    Boot(LevelType::Kid);
    auto& channel = Detection().KidDressChanges;
    auto& kid = Dresser<KidDressHandler>();
    // Taken as a baseline, so that the test only looks at the one listener that leaves and
    // returns, however many others the channel has.
    const std::size_t listeners = channel.size();
    Object& model = kid.object();
    model.set_active(false);
    EXPECT_EQ(channel.size(), listeners - 1);
    // Raised on the channel directly, without walking into a gate. The hidden model's handler must
    // not hear it, so the start garment stays.
    channel(N::KidGoodDress);
    EXPECT_EQ(kid.currentObj->name(), "Play Clothes");
    model.set_active(true);
    // Back to the same number: one more would mean a second subscription, and each later gate
    // would then be handled twice.
    EXPECT_EQ(channel.size(), listeners);
    channel(N::KidGoodDress);
    EXPECT_EQ(kid.currentObj->name(), "School Uniform");
}

// ---- a handler the scene gives no start garment ----

TEST_F(OutfitTest, AHandlerWithoutAStartGarmentPutsOnItsFirstOne) {
    Boot(LevelType::Kid);
    auto& kid = Dresser<KidDressHandler>();
    // Hidden before the reference is dropped, since afterwards the handler no longer knows this
    // garment and could not take it off.
    kid.currentObj->set_active(false);
    kid.currentObj.reset();
    // Cleared so that the check at the end sees only errors logged from the swap onwards.
    h.log().clear();
    WalkInto(N::KidGoodDress);
    EXPECT_EQ(kid.currentObj->name(), "School Uniform");
    EXPECT_TRUE(kid.currentObj->active_self());
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(h.log().texts(plat::LogLevel::Error).empty()) << h.log().texts(plat::LogLevel::Error).front();
}

}  // namespace
}  // namespace runtest
