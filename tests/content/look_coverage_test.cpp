// Every picture the game shows is authored: each level's scene (the heroine with
// every stage's models and all they can wear, the level's track, gates, pickups
// and finale, the interface and the loading screens), every template of the
// catalogue, and what the scene spawns (wings, halo, baby angels, fans, flying
// coins). A visual is authored when it wears a look, is a sign with its caption
// or is the sky with its horizon; an image when its sprite has a look in the
// sprite book. Anything else would be drawn as a bare shape or a blank tile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Visual.h"
#include "gameplay/FanHandler.h"
#include "gameplay/FeedbackHandler.h"
#include "gameplay/WingHandler.h"
#include "interface/CurrencyCollector.h"
#include "levelgen/PrefabsInfo.h"
#include "platform/assets/assets.h"
#include "platform/render/look.h"
#include "platform/render/sprite_look.h"
#include "platform/scene/template.h"
#include "platform/testing/harness.h"
#include "platform/ui/image.h"
#include "tests/interface/game_fixture.h"

namespace {

namespace LG = KZ::Hypercasual::LevelGenerator;
using plat::Object;

bool Authored(const plat::Visual& v) {
    if (v.look) return !v.look->parts().empty();                  // a look of nothing draws nothing
    if (v.shape == plat::Shape::Marker) return !v.label.empty();  // a sign with its caption
    return v.shape == plat::Shape::Sky && v.lower.has_value();
}

std::string PathOf(const Object& o) {
    std::string path = o.name();
    for (const Object* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

// What of `root`'s tree, hidden parts included, has no authored look.
void Unauthored(const Object& root, const plat::SpriteBook& book, std::vector<std::string>& out) {
    if (const auto* v = root.get<plat::Visual>(); v && !Authored(*v))
        out.push_back(PathOf(root) + (v->look ? ": an empty look"
                                              : std::string(": a bare ") + plat::shape_name(v->shape) + ", no look"));
    if (const auto* i = root.get<plat::Image>(); i && !i->sprite.empty() && !book.find(i->sprite))
        out.push_back(PathOf(root) + ": sprite \"" + i->sprite + "\", no look");
    for (const Object* child : root.children()) Unauthored(*child, book, out);
}

enum class Walk {
    Scene,      // the booted scene: every object in it
    Catalogue,  // a copy of every template the catalogue names
    Spawned,    // a copy of every template the scene spawns
};

struct Place {
    const char* name;
    int counter;  // the level the scene is booted at
    Walk walk;
};

class LookCoverage : public uitest::Game, public ::testing::WithParamInterface<Place> {
protected:
    std::vector<Object*> Roots(Walk walk) {
        plat::Engine& e = h.engine();
        switch (walk) {
            case Walk::Scene: return e.roots();
            case Walk::Catalogue: return Catalogue();
            case Walk::Spawned: return Spawned();
        }
        return {};
    }

    std::vector<Object*> Catalogue() {
        plat::Engine& e = h.engine();
        auto catalogue = e.service<plat::Assets>().load_now<LG::PrefabsInfo>(LG::kPrefabsInfoAddress);
        std::vector<std::string> addresses;
        for (const auto& o : catalogue->obstaclesDatas) addresses.push_back(o.assetPrefab.address());
        for (const auto& p : catalogue->enviornmentPropDatas) addresses.push_back(p.assetPrefab.address());
        for (const auto& t : catalogue->trackOnlyDatas) addresses.push_back(t.assetPrefab.address());
        // Loaded first, then made one after another with no frame between, so
        // that nothing a copy does on its own takes it away before it is looked at.
        std::vector<plat::TemplateRef> refs;
        for (const std::string& address : addresses) refs.emplace_back(address).load_async(e);
        h.steps(2);
        std::vector<Object*> made;
        for (plat::TemplateRef& ref : refs) made.push_back(&ref.instantiate(e, {}, {}));
        return made;
    }

    std::vector<Object*> Spawned() {
        plat::Engine& e = h.engine();
        std::vector<const plat::Template*> templates;
        for (Object* root : e.roots()) {
            for (WingHandler* w : root->get_all_in_children<WingHandler>(true))
                templates.insert(templates.end(), {&w->wing, &w->halo, &w->babyAngles});
            for (FanHandler* f : root->get_all_in_children<FanHandler>(true))
                templates.insert(templates.end(), {&f->science, &f->influencer});
            for (CurrencyCollector* c : root->get_all_in_children<CurrencyCollector>(true))
                templates.push_back(&c->currencyPfb);
        }
        std::vector<Object*> made;
        for (const plat::Template* t : templates) made.push_back(&e.instantiate(*t));
        return made;
    }
};
class SwappedSprites : public uitest::Game {};

TEST_P(LookCoverage, EveryVisualAndSpriteHasAnAuthoredLook) {
    Boot(GetParam().counter);
    const auto& book = h.engine().service<plat::SpriteBook>();
    std::vector<std::string> missing;
    for (const Object* root : Roots(GetParam().walk)) Unauthored(*root, book, missing);
    for (const std::string& m : missing) ADD_FAILURE() << m;
    EXPECT_GT(book.size(), 0u);
}

// The sprites the scene names in its fields and shows later: the rating badges,
// the toggles' two faces, the feedback badges and the ad settings' loading icon.
TEST_F(SwappedSprites, HaveLooksToo) {
    Boot(1);
    const auto& book = h.engine().service<plat::SpriteBook>();
    std::vector<std::string> named = {
        Ui().good, Ui().avg, Ui().bad, Ui().toggleOnSprite, Ui().toggleOffSprite, Ads().adsSettings->adLoadingIcon};
    for (Object* root : h.engine().roots())
        for (FeedbackHandler* f : root->get_all_in_children<FeedbackHandler>(true)) {
            named.insert(named.end(), f->positiveSprites.begin(), f->positiveSprites.end());
            named.insert(named.end(), f->negativeSprites.begin(), f->negativeSprites.end());
        }
    for (const std::string& id : named) EXPECT_NE(book.find(id), nullptr) << "sprite \"" << id << "\"";
}

// A fixture of its own, so that a look left out shows as a failure naming it.
TEST(LookCoverageCheck, NamesWhatHasNoLook) {
    plat::testing::Harness h{[](plat::Engine&) {}};
    h.boot();
    Object& root = h.engine().create_object("Gate");
    h.engine()
        .create_object("Frame", &root)
        .add<plat::Visual>(plat::Shape::Arch, plat::Vec3{1, 1, 1}, plat::Color::white());
    h.engine()
        .create_object("Label", &root)
        .add<plat::Visual>(plat::Shape::Marker, plat::Vec3{1, 1, 1}, plat::Color::white(), "Date Dress");
    h.engine().create_object("Icon", &root).add<plat::Image>("NoSuchSprite");
    plat::SpriteBook book;
    std::vector<std::string> missing;
    Unauthored(root, book, missing);
    EXPECT_EQ(missing, (std::vector<std::string>{"Gate/Frame: a bare arch, no look",
                                                 "Gate/Icon: sprite \"NoSuchSprite\", no look"}));
}

INSTANTIATE_TEST_SUITE_P(Everything, LookCoverage,
                         ::testing::Values(Place{"DatingLevel", 1, Walk::Scene}, Place{"WeddingLevel", 2, Walk::Scene},
                                           Place{"MaternityLevel", 3, Walk::Scene}, Place{"BabyLevel", 4, Walk::Scene},
                                           Place{"ToddlerLevel", 5, Walk::Scene}, Place{"KidLevel", 6, Walk::Scene},
                                           Place{"EarlyTeenLevel", 7, Walk::Scene}, Place{"AdultLevel", 8, Walk::Scene},
                                           Place{"CatalogueTemplates", 1, Walk::Catalogue},
                                           Place{"SpawnedTemplates", 1, Walk::Spawned}),
                         [](const ::testing::TestParamInfo<Place>& info) { return std::string(info.param.name); });

}  // namespace
