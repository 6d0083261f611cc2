// The first-instance rule, and which managers a scene reload keeps.
#include <gtest/gtest.h>

#include "framework/Data/DataConstants.h"
#include "framework/GameManager.h"
#include "framework/Haptics/HapticsManager.h"
#include "framework/Sound/SoundManager.h"
#include "interface/UIManager.h"
#include "platform/testing/harness.h"
#include "tests/support/interface_fixture.h"
#include "tests/support/scene_fixture.h"

namespace {

struct Probe : KZ::Hypercasual::System::AbstractSingleton<Probe> {
    static inline int awakes = 0;
    void AwakeBehaviour() override { ++awakes; }
};

// Counts the hooks of components sharing the duplicate's object.
struct Sibling : plat::Component {
    static inline int created = 0, destroyed = 0;
    void on_create() override { ++created; }
    void on_destroy() override { ++destroyed; }
};

TEST(AbstractSingleton, DuplicateDestroysItsWholeObjectAndNeverAwakes) {
    Probe::awakes = 0;
    Sibling::created = Sibling::destroyed = 0;
    plat::testing::Harness h(testsupport::scene_of([](plat::Engine& e) {
        e.create_object("First").add<Probe>();
        auto& second = e.create_object("Second");
        second.add<Probe>();
        second.add<Sibling>();
        e.create_object("Child", &second).add<Sibling>();
    }));
    h.boot();
    auto first = h.engine().find_by_name("First");
    ASSERT_TRUE(first);
    EXPECT_TRUE(Probe::Instance() == first->get<Probe>());
    EXPECT_EQ(Probe::awakes, 1);
    EXPECT_EQ(h.engine().find_by_name("Second"), nullptr);
    EXPECT_EQ(h.engine().find_by_name("Child"), nullptr);
    // The duplicate went before its neighbours were created.
    EXPECT_EQ(Sibling::created, 0);
    EXPECT_EQ(Sibling::destroyed, 0);
    h.steps(2);
    EXPECT_EQ(Probe::awakes, 1);
}

TEST(AbstractSingleton, InstanceIsNoneBeforeAnyAndAfterARelaunch) {
    plat::testing::Harness h(testsupport::scene_of([](plat::Engine& e) { e.create_object("G").add<GameManager>(); }));
    h.boot();
    auto before = GameManager::Instance();
    ASSERT_TRUE(before);
    h.relaunch(plat::testing::Exit::Kill);
    EXPECT_FALSE(before);
    ASSERT_TRUE(GameManager::Instance());
    EXPECT_FALSE(GameManager::Instance() == before);
}

// The game's managers as the scene holds them; GameManager sits under a folder
// object and detaches itself to be kept.
void game_scene(plat::Engine& e) {
    auto& managers = e.create_object("Managers");
    e.create_object("GameManager", &managers).add<GameManager>();
    testsupport::add_bare_interface(e);
    e.create_object("Haptics").add<HapticsManager>();
    auto& sound = e.create_object("Sound");
    auto& sm = sound.add<SoundManager>();
    sm.musicAudioSource = e.create_object("Music", &sound).add<plat::AudioSource>("theme", 30.0);
}

int count_named(plat::Engine& e, std::string_view name) {
    int n = 0;
    for (auto* r : e.roots())
        if (r->alive() && r->name() == name) ++n;
    return n;
}

TEST(SceneReload, PersistentManagersStayAndTheOthersAreReplaced) {
    plat::testing::Harness h(testsupport::scene_of(game_scene));
    h.boot();
    h.steps(1);  // the sound manager registers on its first frame
    auto game = GameManager::Instance();
    auto ui = UIManager::Instance();
    auto haptics = HapticsManager::inst.get();
    auto sound = SoundManager::Instance.get();
    ASSERT_TRUE(game && ui && haptics && sound);
    EXPECT_EQ(game->object().parent(), nullptr);

    h.engine().load_scene(0);
    h.steps(2);
    EXPECT_TRUE(GameManager::Instance() == game);
    EXPECT_TRUE(HapticsManager::inst.get() == haptics);
    EXPECT_TRUE(SoundManager::Instance.get() == sound);
    EXPECT_TRUE(game && haptics && sound);
    EXPECT_FALSE(ui);  // the old interface died with its scene
    ASSERT_TRUE(UIManager::Instance());
    EXPECT_FALSE(UIManager::Instance() == ui);
    // Each reload's copies of the kept managers removed themselves.
    for (const char* name : {"GameManager", "Haptics", "Sound", "UI"})
        EXPECT_EQ(count_named(h.engine(), name), 1) << name;
}

TEST(SceneReload, LoadLevelReloadsSceneZeroAndLeavesTheCounter) {
    plat::testing::Harness h(testsupport::scene_of(game_scene));
    h.boot();
    KZ::Hypercasual::Data::DataConstants::LevelCalculation(4);
    auto ui = UIManager::Instance();
    GameManager::Instance()->LoadLevel();
    EXPECT_TRUE(ui);  // at the end of the frame, not at once
    h.step(1.0 / 60);
    EXPECT_FALSE(ui);
    EXPECT_EQ(KZ::Hypercasual::Data::DataConstants::LevelCalculation(), 4);
}

}  // namespace
