// The heads-up display's panel: the level texts, the first level's hint, and the
// progress bar that follows the heroine from her start to the finish point.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/ui/widgets.h"
#include "framework/Data/DataConstants.h"
#include "interface/GameplayPanel.h"
#include "platform/testing/harness.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widget_group.h"
#include "tests/interface/game_fixture.h"
#include "tests/support/scene_fixture.h"

namespace {

using KZ::Hypercasual::Data::DataConstants;

// Checks a heads-up display panel twice over: alone on a bare canvas, then inside the running
// game. The bare scene's builder fills in the fixture's pointers at boot, and the panel asks two
// callbacks for the heroine and the finish point, so a test steers the bar by moving those objects
// and stepping a frame. Start values such as startZ and saved preferences have to be set before
// the boot that reads them. The game tests instead boot a real level, press play and read the same
// panel through the UIManager.
class Hud : public ::testing::Test {
protected:
    // The builder has to wait for boot: the members below are initialised after h, so pointers
    // stored during construction would be reset to null.
    plat::testing::Harness h{testsupport::scene_of([this](plat::Engine& e) {
        plat::Object& canvas = e.create_object("Canvas");
        canvas.add<plat::Canvas>();
        plat::Object& o = content::ui::rect(e, canvas, "Hud").object();
        panel = &o.add<GameplayPanel>();
        panel->LevelProgression = plat::Ref<plat::UiRect>(&content::ui::rect(e, o, "Fill", {-470, 900}));
        for (auto* t : {&panel->LevelName, &panel->LevelName2, &panel->LevelNo, &panel->LevelNo2})
            *t = plat::Ref<plat::Text>(&content::ui::text(e, o, "Text", {}));
        panel->TutorialText = content::ui::rect(e, o, "Hint", {}, {100, 100}, false).object().ref();
        heroine = &e.create_object("Heroine");
        heroine->set_position({0, 0, startZ});
        finish = &e.create_object("FinishPoint");
        finish->set_position({0, 0, 100});
        panel->playerSource = [this] { return heroine; };
        // The flag is read at the call, so a test can take the finish away and put it back without
        // a new boot.
        panel->finishPointSource = [this]() -> plat::Object* { return finishPlaced ? finish : nullptr; };
    })};
    GameplayPanel* panel = nullptr;
    plat::Object* heroine = nullptr;
    plat::Object* finish = nullptr;
    float startZ = 10;
    bool finishPlaced = true;

    float Bar() { return panel->LevelProgression->anchored_x(); }
    void At(float z) {
        heroine->set_position({0, 0, z});
        // The panel follows the heroine in its frame update, so the bar is out of date until one
        // frame has run.
        h.steps(1);
    }
};

TEST_F(Hud, TheBarRunsFromMinus470AtTheStartToZeroAtTheFinish) {
    h.engine().prefs().set_int("GAME_LEVEL_CAL", 4);
    h.boot();
    h.steps(1);
    EXPECT_EQ(panel->LevelNo->text(), "4");
    EXPECT_EQ(panel->LevelNo2->text(), "4");
    // The run is 100 - 10 = 90 long, so z 55 is halfway and gives -470 + 0.5 * 470 = -235. The
    // last two cases lie behind the start and past the finish, where the bar is held at its ends.
    const std::pair<float, float> cases[] = {{10, -470}, {55, -235}, {100, 0}, {-20, -470}, {130, 0}};
    for (auto [z, x] : cases) {
        At(z);
        EXPECT_FLOAT_EQ(Bar(), x) << z;
        EXPECT_FLOAT_EQ(panel->LevelProgression->anchored_y(), 900) << "only its x moves";
    }
}

TEST_F(Hud, WithTheStartOnTheFinishOrNoFinishYetTheBarStaysAtItsStart) {
    // With start and finish both at 100 the distance is zero, and a plain division by it would put
    // an infinity or NaN into the bar.
    startZ = 100;
    h.boot();
    h.steps(1);
    At(150);
    EXPECT_FLOAT_EQ(Bar(), -470);

    finishPlaced = false;
    // Clears the position taken at boot, so that the panel has to look for the finish again.
    panel->destinationPos = {};
    At(150);
    EXPECT_FLOAT_EQ(Bar(), -470) << "start and finish both read as no distance";
    finishPlaced = true;
    At(150);
    EXPECT_EQ(panel->destinationPos.z, 100) << "taken once the finish is there";
}

TEST_F(Hud, TheLevelNamesComeWithTheRecordAndTheHintWithTheFirstLevel) {
    h.boot();
    h.steps(1);
    EXPECT_TRUE(panel->TutorialText->active_self()) << "the tutorial is not done";
    KZ::Hypercasual::LevelGenerator::Level level;
    level.LevelName = "First Date";
    finish->set_position({0, 0, 40});
    // No frame is stepped before the checks: the call itself must set both names and read the
    // finish point moved to 40.
    panel->OnLevelUpdated(level);
    EXPECT_EQ(panel->LevelName->text(), "First Date");
    EXPECT_EQ(panel->LevelName2->text(), "First Date");
    EXPECT_EQ(panel->destinationPos.z, 40);

    DataConstants::Tutorial(1);
    // The saved tutorial flag outlives the relaunch, while the builder makes a new panel and
    // points the fixture at it.
    h.relaunch();
    h.steps(1);
    EXPECT_FALSE(panel->TutorialText->active_self());
}

}  // namespace

namespace uitest {
namespace {

// In the game the bar measures the heroine's run against the level's finish line.
TEST_F(Game, TheHeadsUpDisplaysBarFollowsTheRun) {
    Boot();
    auto& panel = *Ui().gameplayPanel->get<GameplayPanel>();
    EXPECT_NE(panel.destinationPos.z, 0) << "the finish point is known once the level is built";
    EXPECT_EQ(panel.LevelName->text(), LG::LevelManagement::Instance()->levelCurrent->LevelName);
    EXPECT_FLOAT_EQ(panel.LevelProgression->anchored_x(), -470);
    ASSERT_TRUE(Press(buttons::Play));
    // Long enough to leave the start but not to reach the finish, so the bar must lie strictly
    // between its ends.
    h.advance_game(3.0);
    EXPECT_GT(panel.LevelProgression->anchored_x(), -470);
    EXPECT_LT(panel.LevelProgression->anchored_x(), 0);
}

// The main menu names the level about to be played and the run's display names
// it while it is played: a player reads the name once on each, never twice.
TEST_F(Game, EachScreenShowsTheLevelsNameOnce) {
    Boot(2);
    const std::string name = LG::LevelManagement::Instance()->levelCurrent->LevelName;
    auto shownReading = [&](const std::string& s) {
        // Only texts on display are counted, so a label holding the same name on a hidden panel
        // does no harm.
        const auto texts = ShownTexts();
        return std::count(texts.begin(), texts.end(), s);
    };
    ASSERT_EQ(Screen(), content::ui::Screen::MainMenu);
    EXPECT_EQ(shownReading(name), 1);
    EXPECT_EQ(h.engine().find_by_name("LevelNo2")->get<plat::Text>()->text(), "2");

    ASSERT_TRUE(Press(buttons::Play));
    h.advance_game(1.0);
    // Checked first so that the names are not counted in the middle of the fade.
    ASSERT_EQ(plat::group_alpha(*Ui().gameplayPanel), 1.0f) << "the display has faded in";
    EXPECT_EQ(shownReading(name), 1);
    EXPECT_EQ(Text(Ui().gameplayPanel->get<GameplayPanel>()->LevelNo), "2");
}

}  // namespace
}  // namespace uitest
