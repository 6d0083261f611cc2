// The shipped templates: every catalogue address has one, and each follows the
// structure the run relies on (handler on the root, trigger as a direct child,
// finish line untagged parent, environment gate layout, career looks).
#include "content/templates/templates.h"

#include <gtest/gtest.h>

#include "content/Visual.h"
#include "content/install.h"
#include "gameplay/ObstacleHandler.h"
#include "levelgen/EnvoirnmentHandler.h"
#include "levelgen/PrefabsInfo.h"
#include "platform/assets/assets.h"
#include "platform/testing/harness.h"

namespace {

namespace LG = KZ::Hypercasual::LevelGenerator;
using plat::Object;

// Members are built in declaration order, and assets is taken from h.engine(), so h has to stay
// declared before it.
struct Templates : ::testing::Test {
    plat::testing::Harness h{[](plat::Engine& e) { content::install(e); }};
    plat::Assets& assets = h.engine().service<plat::Assets>();
    void SetUp() override { h.boot(); }
    // Starts the load, gives the engine one step to complete it, then places a new instance at the
    // origin. Repeated calls give separate objects, which stay in the scene until destroyed.
    Object& make(const std::string& address) {
        plat::TemplateRef ref(address);
        ref.load_async(h.engine());
        h.steps(1);
        return ref.instantiate(h.engine(), {}, {});
    }
};

TEST_F(Templates, EveryCatalogueEntryHasARegisteredTemplate) {
    auto catalogue = assets.load_now<LG::PrefabsInfo>(LG::kPrefabsInfoAddress);
    // Asserted because the checks below dereference the catalogue.
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(catalogue->obstaclesDatas.size(), 130u);
    EXPECT_EQ(catalogue->enviornmentPropDatas.size(), 26u);
    // This asks whether an address is registered and instantiates nothing; the next test builds
    // the obstacles.
    for (const auto& e : catalogue->obstaclesDatas)
        EXPECT_TRUE(assets.has_template(e.assetPrefab.address())) << e.assetPrefab.address();
    for (const auto& e : catalogue->enviornmentPropDatas)
        EXPECT_TRUE(assets.has_template(e.assetPrefab.address())) << e.assetPrefab.address();
    for (const auto& e : catalogue->trackOnlyDatas) EXPECT_TRUE(assets.has_template(e.assetPrefab.address()));
}

TEST_F(Templates, EveryObstacleHasItsHandlerOnATaggedRootAndATriggerChild) {
    for (const auto& row : content::obstacle_rows()) {
        SCOPED_TRACE(std::string(row.member));
        // The address below is made from row.member, so this ties the enum member's name to the
        // template's path.
        EXPECT_EQ(plat::name_of(row.name), row.member);
        Object& o = make("Assets/_Data/Templates/Obstacles/" + std::string(row.member));
        auto* handler = o.get<ObstacleHandler>();
        ASSERT_NE(handler, nullptr);
        EXPECT_TRUE(o.compare_tag("Obstacle"));
        EXPECT_EQ(handler->obstacleCategory, row.category);
        // Checks both directions: an ad gate must carry the flag, and a row of another family must
        // not.
        EXPECT_EQ(handler->isAdBased, row.family == content::Family::AdGate);
        // Moving cash is a group: its root has no trigger of its own, and each meeting happens at
        // a pile. The first pile's handler is named Cash, so it counts as ordinary cash.
        if (row.family == content::Family::MovingCash) {
            EXPECT_EQ(o.find("Trigger"), nullptr) << "only its piles are met";
            EXPECT_EQ(o.find("Pile 1")->get<ObstacleHandler>()->obstacleName, LG::ObstacleName::Cash);
        } else {
            EXPECT_NE(o.find("Trigger"), nullptr);
        }
        // A career gate needs a category to compare against and all three looks, since an unset
        // look would leave nothing to show for that outcome.
        if (handler->isCareerBased) {
            EXPECT_NE(handler->suitableCareerCategory, LG::ObstacleCategory::None);
            EXPECT_TRUE(handler->Idle && handler->Positive && handler->Negative);
        }
        // Removes the instance before the next row, so the scene does not fill up with the whole
        // table.
        h.engine().destroy(o);
    }
}

TEST_F(Templates, GatesShowTheirCaptionAndWhetherTheyAreGoodOrBad) {
    Object& good = make("Assets/_Data/Templates/Obstacles/GoodDatingDress");
    Object& bad = make("Assets/_Data/Templates/Obstacles/BadChair");
    EXPECT_EQ(good.find("Label")->get<content::Visual>()->verdict, content::Verdict::Good);
    EXPECT_FALSE(good.find("Label")->get<content::Visual>()->label.empty());
    EXPECT_EQ(bad.find("Label")->get<content::Visual>()->verdict, content::Verdict::Bad);
    // An environment gate: its first child holds the frame and the icon, its second is the caption.
    EXPECT_EQ(bad.child(0)->child_count(), 2u);
    // Child order is part of the layout here: the caption must stay second, so a new child belongs
    // after it or inside the first.
    EXPECT_EQ(bad.child(1)->name(), "Label");
}

TEST_F(Templates, PropsAnswerTheirGatesAndFinalesCarryTheFinishLine) {
    Object& chair = make("Assets/_Data/Templates/Props/GoodChairs");
    // The prop is GoodChairs and its gate GoodChair, so the link rests on the handler's field and
    // not on equal names.
    EXPECT_EQ(chair.get<LG::EnvoirnmentHandler>()->ObstacleName, LG::ObstacleName::GoodChair);
    Object& decor = make("Assets/_Data/Templates/Props/BadFlowerDecor");
    ASSERT_GE(decor.child_count(), 1u);
    EXPECT_GE(decor.child(0)->child_count(), 1u) << "stand, then blossoms";
    // The finale kinds by enum value, which are not consecutive. prop_member turns each into the
    // name used in its address, so renumbering the enum would point this list at other props.
    for (int k : {3, 4, 5, 15, 16, 17, 18, 26}) {
        const auto kind = static_cast<LG::EnviornmentTypes>(k);
        SCOPED_TRACE(std::string(content::prop_member(kind)));
        Object& finale = make("Assets/_Data/Templates/Props/" + std::string(content::prop_member(kind)));
        Object* finish = finale.find("FinishLine");
        ASSERT_NE(finish, nullptr);
        // The line carries the Finish tag itself, while its parent must not be tagged Obstacle.
        EXPECT_TRUE(finish->compare_tag("Finish"));
        EXPECT_FALSE(finish->parent()->compare_tag("Obstacle"));
        EXPECT_NE(finale.find("endPoint"), nullptr);
    }
    Object& dating = make("Assets/_Data/Templates/Props/Level01Final");
    int floorBase = 0, floorStep = 0;
    for (Object* c : dating.children()) {
        // compare_tag adds 1 for a match and 0 otherwise, and only direct children are counted.
        // The spelling FloortStep is the tag in use and has to match the templates exactly.
        floorBase += c->compare_tag("FloorBase");
        floorStep += c->compare_tag("FloortStep");
    }
    EXPECT_EQ(floorBase, 3);
    EXPECT_GE(floorStep, 3);
}

}  // namespace
