// What the heroine rig's wardrobe promises: every outfit and make-over gate of
// the game has a piece to show, and within a handler's table every piece wears
// a look of its own under a name of its own, so a swap can be seen and told.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/Visual.h"
#include "content/install.h"
#include "content/templates/obstacle_table.h"
#include "gameplay/CharacterHandler.h"
#include "gameplay/MovementController.h"
#include "platform/render/look.h"
#include "platform/testing/harness.h"

namespace {

using OC = KZ::Hypercasual::LevelGenerator::ObstacleCategory;

bool Dressing(OC c) {
    switch (c) {
        case OC::Dress:
        case OC::Hair:
        case OC::Shoes:
        case OC::Makeover:
        case OC::BabyDress:
        case OC::ToddlerDress:
        case OC::PregnantMotherDress:
        case OC::BabyMotherDress:
        case OC::ToddlerMotherDress:
        case OC::KidMotherDress:
        case OC::KidDress:
        case OC::EarlyTeenDress:
        case OC::EarlyTeenMotherDress:
        case OC::AdultDress:
        case OC::AdultMomDress: return true;
        default: return false;
    }
}

TEST(WardrobeContent, EveryDressingGateHasAPieceAndEveryPieceIsItsOwnShape) {
    plat::testing::Harness h(content::install);
    h.boot();
    h.steps(2);
    const plat::Object& heroine = MovementController::Instance()->object();
    const auto handlers = heroine.get_all_in_children<CharacterHandler>(true);
    ASSERT_FALSE(handlers.empty());

    std::set<KZ::Hypercasual::LevelGenerator::ObstacleName> dressed;
    for (const CharacterHandler* handler : handlers) {
        std::set<std::string> names;
        std::set<const plat::Look*> looks;
        auto piece = [&](const plat::Object& o) {
            // An outfit may be a group of pieces (the early teen's top and shoes).
            const content::Visual* v = o.get<content::Visual>();
            if (!v && o.child_count() > 0) v = o.child(0)->get<content::Visual>();
            ASSERT_NE(v, nullptr) << o.name();
            ASSERT_TRUE(v->look && !v->look->parts().empty()) << o.name() << " wears no look";
            EXPECT_TRUE(names.insert(o.name()).second) << "two pieces named " << o.name();
            looks.insert(v->look.get());
        };
        if (handler->currentObj) piece(*handler->currentObj);
        for (const auto& row : handler->_stuff) {
            dressed.insert(row.name);
            piece(row.Obj.checked());
        }
        EXPECT_EQ(looks.size(), names.size()) << "pieces of one table share a look on " << handler->object().name();
    }
    for (const auto& row : content::obstacle_rows())
        if (Dressing(row.category)) {
            EXPECT_TRUE(dressed.count(row.name)) << row.member << " has nothing to show";
        }
}

}  // namespace
