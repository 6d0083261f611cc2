// The game's scene carries the managers that live for the whole process; a
// reload keeps the first ones and the copies it brings remove themselves.
#include <gtest/gtest.h>

#include "content/install.h"
#include "framework/GameManager.h"
#include "framework/Haptics/HapticsManager.h"
#include "framework/Sound/SoundManager.h"
#include "levelgen/LevelManagement.h"
#include "monetisation/AdsManager.h"
#include "monetisation/EventsTracker.h"
#include "platform/testing/harness.h"

namespace {

using KZ::Hypercasual::LevelGenerator::LevelManagement;
using VeldrinMonetization::AdsManagement::AdsManager;
using VeldrinMonetization::EventsTracking::EventsTracker;

TEST(KeptManagers, SurviveAReloadAndTheirCopiesRemoveThemselves) {
    plat::testing::Harness h(&content::install);
    h.boot();
    h.steps(2);
    // References to the first managers are held across the reload, so the comparisons below show
    // whether the very same objects are still in place, not merely some instance of each type.
    const plat::Ref<SoundManager> sound = SoundManager::Instance.get();
    const plat::Ref<HapticsManager> haptics = HapticsManager::inst.get();
    const plat::Ref<GameManager> game = GameManager::Instance();
    const plat::Ref<LevelManagement> levels = LevelManagement::Instance();
    const plat::Ref<AdsManager> ads = AdsManager::Instance();
    const plat::Ref<EventsTracker> tracker = EventsTracker::Instance();
    // A missing manager stops the test here, before sound is dereferenced.
    for (bool alive : {bool(sound), bool(haptics), bool(game), bool(levels), bool(ads), bool(tracker)})
        ASSERT_TRUE(alive);
    EXPECT_TRUE(sound->musicAudioSource->loop());

    h.advance_game(2.5);  // past the level's first two seconds
    h.engine().load_scene(0);
    // The copies that the loaded scene brings have these two steps to remove themselves before the
    // managers are compared and counted.
    h.steps(2);
    EXPECT_EQ(SoundManager::Instance.get(), sound);
    EXPECT_EQ(HapticsManager::inst.get(), haptics);
    EXPECT_EQ(GameManager::Instance(), game);
    EXPECT_EQ(LevelManagement::Instance(), levels);
    EXPECT_EQ(AdsManager::Instance(), ads);
    EXPECT_EQ(EventsTracker::Instance(), tracker);
    // Counting over the root objects catches a second sound manager that stayed in the scene
    // although Instance still names the first.
    int sound_managers = 0;
    for (auto* root : h.engine().roots()) sound_managers += root->get<SoundManager>() != nullptr;
    EXPECT_EQ(sound_managers, 1);
    // The message is evaluated only when the expectation fails, so front is not called on an empty
    // list.
    EXPECT_TRUE(h.log().texts(plat::LogLevel::Error).empty()) << h.log().texts(plat::LogLevel::Error).front();
}

}  // namespace
