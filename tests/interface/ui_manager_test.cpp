// The interface manager in the real scene: its start-up (counters, version, the
// three settings flipped and replayed back), the settings toggles, the feedback
// and restore buttons, and the internet watch.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <tuple>
#include <utility>

#include "framework/Data/Gates.h"
#include "framework/Sound/SoundManager.h"
#include "monetisation/MrecLoadingScreen.h"
#include "platform/audio/audio_service.h"
#include "platform/audio/audio_source.h"
#include "platform/device/device.h"
#include "platform/ui/button.h"
#include "platform/ui/widget_group.h"
#include "tests/interface/game_fixture.h"

namespace uitest {
namespace {

using KZ::Hypercasual::Data::Gates;

// Reads the audio source itself, so a test compares what is heard with the stored setting instead
// of trusting the setting. The singleton is dereferenced unchecked, so the scene must be booted
// first.
bool MusicPlaying() { return SoundManager::Instance.get()->musicAudioSource->is_playing(); }

TEST_F(Game, AFreshInstallsFirstBootWritesTheCountersAndTheVersionLine) {
    // Set before Boot() because the version label is expected to hold it as soon as start-up is
    // over.
    h.engine().service<plat::Device>().set_app_version("1.4.2");
    Boot();
    auto& prefs = h.engine().prefs();
    for (const char* key : {"USER_CASH", "TutorialMove", "Tutorial", "GAME_LEVEL_CAL"})
        EXPECT_TRUE(prefs.has_key(key)) << key;
    // A fallback of -1 keeps a missing key from passing as a stored 0.
    EXPECT_EQ(prefs.get_int("USER_CASH", -1), 0);
    EXPECT_EQ(prefs.get_int("TutorialMove", -1), 0);
    for (const char* key : {"SoundToggle", "MusicToggle", "HapticsToggle"}) EXPECT_EQ(prefs.get_int(key, -1), 1) << key;
    EXPECT_EQ(Text(Ui().versionText), "VER: 1.4.2");
    EXPECT_EQ(Text(Ui().mainCash), "0");
    EXPECT_TRUE(Ui().tutorialArrow->object().active_self()) << "the steering hint until she first steers";
}

// Start-up flips every setting and replays each toggle's press to flip it back:
// each ends as stored, and its face, gate or music follows it.
TEST_F(Game, StartUpLeavesEveryStoredSettingAsItWas) {
    // Music differs from the other two settings in the middle two rows, so a music toggle wired to
    // another setting's key would show up there.
    const std::tuple<bool, bool, bool> cases[] = {
        {true, true, true}, {false, true, false}, {true, false, true}, {false, false, false}};
    for (auto [sound, music, haptics] : cases) {
        SCOPED_TRACE(testing::Message() << sound << music << haptics);
        auto& prefs = h.engine().prefs();
        // The stored values must be in place before Boot(), since start-up reads them. The bool is
        // stored as 1 or 0.
        prefs.set_int("SoundToggle", sound);
        prefs.set_int("MusicToggle", music);
        prefs.set_int("HapticsToggle", haptics);
        // Marks that she has already steered, which is why the arrow is expected to be hidden
        // below, unlike on a first boot.
        prefs.set_int("TutorialMove", 1);
        // Taken before this pass boots, so the closing check compares with this pass's own
        // starting count and not with zero.
        const int reports = Events("settingsChanged");
        Boot();
        EXPECT_EQ(DataConstants::SoundToggle(), sound);
        EXPECT_EQ(DataConstants::MusicToggle(), music);
        EXPECT_EQ(DataConstants::HapticsToggle(), haptics);
        EXPECT_EQ(static_cast<bool>(Ui().soundAllowed), sound);
        EXPECT_EQ(static_cast<bool>(Ui().hapticsAllowed), haptics);
        EXPECT_EQ(MusicPlaying(), music);
        EXPECT_EQ(Face(buttons::SoundToggle), sound ? "ToggleOn" : "ToggleOff");
        EXPECT_EQ(Face(buttons::MusicToggle), music ? "ToggleOn" : "ToggleOff");
        EXPECT_EQ(Face(buttons::HapticsToggle), haptics ? "ToggleOn" : "ToggleOff");
        EXPECT_FALSE(Ui().tutorialArrow->object().active_self());
        EXPECT_EQ(Events("settingsChanged"), reports) << "the replayed presses come too early to be reported";
    }
}

// What a player reads is written for a player: no label shows the name of a
// handler, a widget or a sprite (one word with a capital inside it).
TEST_F(Game, NoScreenShowsACodeName) {
    // The match must cover the whole text and needs a small letter directly followed by a capital.
    // "SoundToggle" matches at "dT", while "SOUND", "WATCH AD" and "VER: 1.4.2" do not.
    const std::regex codeName("[A-Za-z]*[a-z][A-Z][A-Za-z0-9]*");
    // Checks only the labels shown at the moment of the call, so each call below first waits until
    // its screen is up. The screen's name serves the failure message alone.
    auto expectPlainWords = [&](const char* screen) {
        for (const std::string& t : ShownTexts()) EXPECT_FALSE(std::regex_match(t, codeName)) << screen << ": " << t;
    };
    Boot(2);
    expectPlainWords("main menu");
    ASSERT_TRUE(Press(buttons::OpenSettings));
    ASSERT_TRUE(h.run_until([&] { return Driver().pressable(buttons::CloseSettings); }, 120));
    // Real time, because the opened settings panel sets the time scale to 0 and game time stands
    // still.
    h.advance_real(1.0);
    expectPlainWords("settings");
    const std::pair<const char*, const char*> toggles[] = {
        {"SoundToggleLabel", "SOUND"}, {"MusicToggleLabel", "MUSIC"}, {"HapticsToggleLabel", "VIBRATION"}};
    // The wording is pinned exactly, since the player's word can differ from the code's: the
    // haptics toggle reads "VIBRATION".
    for (auto [name, label] : toggles) EXPECT_EQ(h.engine().find_by_name(name)->get<plat::Text>()->text(), label);
    ASSERT_TRUE(Press(buttons::CloseSettings));
    // 20 lies below the 33 this level asks for, so the run ends on the fail panel; the later run
    // with 80 ends on the win panel.
    ASSERT_TRUE(PlayToPanel(20)) << "the Wedding fails below 33";
    ASSERT_TRUE(h.run_until([&] { return Driver().pressable(buttons::Replay); }, 600));
    expectPlainWords("fail panel");
    ASSERT_TRUE(Press(buttons::Replay));
    // Replay leads to a scene reload, and Play is pressed in the reloaded scene, so the reload has
    // to finish first.
    ASSERT_TRUE(RunUntilReload());
    ASSERT_TRUE(Press(buttons::Play));
    h.advance_game(1.0);
    expectPlainWords("run");
    ASSERT_TRUE(RunToPanel(80));
    ASSERT_TRUE(h.run_until([&] { return Driver().pressable(buttons::NoAdCash); }, 600));
    expectPlainWords("win panel");
}

TEST_F(Game, EachTogglePressFlipsItsSettingAndIsReported) {
    Boot();
    h.advance_game(2.0);  // presses in a scene's first 2 s of game time are not reported
    ASSERT_TRUE(Press(buttons::OpenSettings));
    // The panel is still opening after the first press, so this one waits for its button. The
    // other toggles are on the same panel and can then be pressed directly.
    ASSERT_TRUE(PressWhenShown(buttons::SoundToggle));
    EXPECT_FALSE(DataConstants::SoundToggle());
    EXPECT_FALSE(Gates::soundAllowed.get());
    EXPECT_EQ(Face(buttons::SoundToggle), "ToggleOff");

    ASSERT_TRUE(Press(buttons::MusicToggle));
    EXPECT_FALSE(DataConstants::MusicToggle());
    EXPECT_FALSE(MusicPlaying());
    ASSERT_TRUE(Press(buttons::HapticsToggle));
    EXPECT_FALSE(DataConstants::HapticsToggle());
    EXPECT_FALSE(Gates::hapticsAllowed.get());
    // One report for each of the three presses. The presses replayed at start-up add nothing,
    // because they come too early to be reported.
    EXPECT_EQ(Events("settingsChanged"), 3);

    // Turning sound back on plays the tap at once (the settings button's tap has
    // ended by then: a sound still playing is not started again).
    h.advance_real(0.2);
    auto& audio = h.engine().service<plat::AudioService>();
    // Counted just before the press, so the check is for exactly one more play whatever was heard
    // earlier.
    const int taps = audio.plays("sfx/tap.wav");
    ASSERT_TRUE(Press(buttons::SoundToggle));
    EXPECT_TRUE(Gates::soundAllowed.get());
    EXPECT_EQ(audio.plays("sfx/tap.wav"), taps + 1);
    ASSERT_TRUE(Press(buttons::MusicToggle));
    EXPECT_TRUE(MusicPlaying());
    ASSERT_TRUE(Press(buttons::CloseSettings));
    // Closing takes time as well, so the panel's active flag is read a second later.
    h.advance_game(1.0);
    EXPECT_FALSE(Ui().settings->isActive);
    EXPECT_EQ(h.engine().time().time_scale(), 1);
}

TEST_F(Game, TheSettingsPanelPausesTheGameOnlyOnceItHasOpenedFully) {
    Boot();
    ASSERT_TRUE(Press(buttons::OpenSettings));
    PanelManager& settings = *Ui().settings;
    // Stops at the first moment the game is paused, so the size and dimming checked next show how
    // far the opening had come by then.
    ASSERT_TRUE(h.run_until([&] { return h.engine().time().time_scale() == 0; }, 120));
    // Anything driven by game time now stays where the pause caught it. A pause set too early
    // would leave the body short of 1.0 or the background short of bgFade.
    h.steps(5);
    EXPECT_FLOAT_EQ(settings.mainPanelParent->object().local_scale().x, 1.0f) << "the body at its full size";
    EXPECT_FLOAT_EQ(settings.blackFadedBg->alpha(), settings.bgFade) << "the background fully dimmed";
    ASSERT_TRUE(Press(buttons::CloseSettings));
    // Read straight after the press: the game runs again without waiting for the panel to finish
    // closing.
    EXPECT_EQ(h.engine().time().time_scale(), 1);
}

TEST_F(Game, FeedbackOpensTheConfiguredMailLinkAndRestoreOnlyWritesItsLine) {
    Boot();
    ASSERT_TRUE(Press(buttons::OpenSettings));
    ASSERT_TRUE(PressWhenShown(buttons::Feedback));
    const auto& urls = h.engine().service<plat::Device>().opened_urls();
    // Exactly one link per press. The assertion also guards the index below, which would be out of
    // range if nothing had been opened.
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(urls[0], "mailto:support@milestones.example?subject=&body=");
    // Taken before the restore press, to show that it changes neither the cash nor the counter.
    const int cash = Cash(), counter = Counter();
    ASSERT_TRUE(Press(buttons::RestorePurchases));
    EXPECT_EQ(h.log().texts(plat::LogLevel::Info).back(), "Restore Purchases Pressed");
    EXPECT_EQ(Cash(), cash);
    EXPECT_EQ(Counter(), counter);
}

class InternetWatch : public Game {
protected:
    // A new scene starts a new watch with the A/B value as it is now.
    void BootWatching(bool show) {
        Boot();
        // Set between the boot and the second load, so the watch started by that load finds the
        // wanted value. Once a watch has ended with the panel off, switching the value on no
        // longer helps in that scene.
        AB_TestValues::ShowNoInternetPanel(show);
        h.engine().load_scene(0);
        WaitForLevel();
        // The loading screen of this later load holds the check while it shows.
        h.run_until([] { return !MrecLoadingScreen::isLoading; }, 900);
    }
    void Online(bool on) {
        h.engine().service<plat::Device>().set_reachability(on ? plat::Reachability::ViaLocalArea
                                                               : plat::Reachability::NotReachable);
    }
    bool PanelShown() { return Ui().noInternetPanel->active_self(); }
    double Scale() { return h.engine().time().time_scale(); }
};

TEST_F(InternetWatch, LosingTheConnectionPausesUnderThePanelAndRegainingItResumes) {
    BootWatching(true);
    Online(false);
    h.advance_real(2.1);  // one check every 2 s of real time
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Screen(), content::ui::Screen::NoInternet);
    EXPECT_EQ(Scale(), 0);
    // Two more checks fall into these 4 s, at about 4 s and 6 s. Both find the connection still
    // lost and must leave the panel up.
    h.advance_real(4.0);
    EXPECT_TRUE(PanelShown()) << "real time runs on while the game is paused";
    Online(true);
    h.advance_real(2.1);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Scale(), 1);
}

TEST_F(InternetWatch, RegainingTheConnectionResumesEvenOverAPausedPanel) {
    BootWatching(true);
    ASSERT_TRUE(Press(buttons::OpenSettings));
    h.advance_game(1.0);
    ASSERT_EQ(Scale(), 0) << "the settings panel pauses the game";
    Online(false);
    h.advance_real(2.1);
    ASSERT_TRUE(PanelShown());
    Online(true);
    h.advance_real(2.1);
    EXPECT_FALSE(PanelShown());
    // Nothing has closed the settings panel, yet the scale is 1: regaining the connection sets
    // normal speed outright and does not bring back the 0 that was there before.
    EXPECT_EQ(Scale(), 1);
}

TEST_F(InternetWatch, ALoadingScreenHoldsTheCheckUntilItEnds) {
    BootWatching(true);
    // Set before the connection goes, so no check can see the loss without a loading screen in
    // front of it.
    MrecLoadingScreen::isLoading = true;
    Online(false);
    // Long enough for two checks, both of which must be held back.
    h.advance_real(4.1);
    EXPECT_FALSE(PanelShown());
    MrecLoadingScreen::isLoading = false;
    h.advance_real(2.1);
    EXPECT_TRUE(PanelShown());
}

TEST_F(InternetWatch, WithoutTheNoInternetPanelTheWatchEndsAfterItsFirstWait) {
    BootWatching(false);
    // The first wait runs out while the value is still off, and that ends the watch. Switching it
    // on afterwards comes too late until another scene load.
    h.advance_real(2.1);
    AB_TestValues::ShowNoInternetPanel(true);
    Online(false);
    h.advance_real(6.0);
    EXPECT_FALSE(PanelShown()) << "the watch is over for this scene";
    EXPECT_EQ(Scale(), 1);
}

TEST_F(InternetWatch, StoppingTheWatchLeavesTheConnectionUnchecked) {
    BootWatching(true);
    Ui().StopInternetPanelCheck();
    Online(false);
    // Three periods of 2 s pass, where a running watch would have shown the panel after the first.
    h.advance_real(6.0);
    EXPECT_FALSE(PanelShown());
}

}  // namespace
}  // namespace uitest
