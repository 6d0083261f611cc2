// The framework's gates and the names the layers above give them: the interface's
// sound and haptics switches and the two loading screens' flags read and write one
// value; only the registered interface keeps the switches, and it closes them when it goes.
#include "framework/Data/Gates.h"

#include <gtest/gtest.h>

#include "interface/UIManager.h"
#include "monetisation/MrecLoadingScreen.h"
#include "monetisation/SplashScreenManager.h"
#include "platform/testing/harness.h"
#include "tests/support/interface_fixture.h"
#include "tests/support/scene_fixture.h"

namespace {

using KZ::Hypercasual::Data::Gates;

TEST(Gates, TheInterfaceSwitchesAndTheLoadingFlagsAreTheGatesThemselves) {
    plat::testing::Harness h(testsupport::scene_of([](plat::Engine& e) { testsupport::add_bare_interface(e); }));
    h.boot();
    auto& ui = *UIManager::Instance();
    EXPECT_FALSE(ui.soundAllowed);
    EXPECT_FALSE(Gates::soundAllowed.get());

    ui.soundAllowed = true;
    EXPECT_TRUE(Gates::soundAllowed.get());
    Gates::hapticsAllowed = true;
    EXPECT_TRUE(ui.hapticsAllowed);
    ui.hapticsAllowed = false;
    EXPECT_FALSE(Gates::hapticsAllowed.get());

    SplashScreenManager::isLoading = true;
    EXPECT_TRUE(Gates::splashLoading.get());
    Gates::mrecLoading = true;
    EXPECT_TRUE(MrecLoadingScreen::isLoading.get());
    SplashScreenManager::isLoading = false;
    EXPECT_TRUE(MrecLoadingScreen::isLoading.get()) << "the two screens keep two flags";
}

TEST(Gates, OnlyTheRegisteredInterfaceKeepsTheSwitchesAndEachNewSceneStartsThemOff) {
    int built = 0;
    plat::testing::Harness h(testsupport::scene_of([&](plat::Engine& e) {
        auto& first = testsupport::add_bare_interface(e);
        first.soundAllowed = true;                                        // as the scene was saved
        if (built++ == 0) testsupport::add_bare_interface(e, "UI copy");  // removes itself
    }));
    h.boot();
    EXPECT_TRUE(Gates::soundAllowed.get()) << "a duplicate leaves the gate as the registered interface set it";
    EXPECT_FALSE(Gates::hapticsAllowed.get());

    UIManager::Instance()->hapticsAllowed = true;
    h.engine().load_scene(0);
    h.steps(1);
    EXPECT_TRUE(Gates::soundAllowed.get()) << "the new scene's interface brings its own value";
    EXPECT_FALSE(Gates::hapticsAllowed.get()) << "and its own default";

    h.engine().destroy(UIManager::Instance()->object());
    EXPECT_FALSE(Gates::soundAllowed.get()) << "without an interface no setting is honoured";
}

}  // namespace
