#pragma once
// A harness whose scene 0 is whatever the test builds, for testing components
// and engine behaviour without the game's content.
#include <functional>

#include "platform/testing/harness.h"

namespace testsupport {

inline plat::testing::Harness::Install scene_of(std::function<void(plat::Engine&)> build) {
    return [build](plat::Engine& e) { e.register_scene(0, build); };
}

}  // namespace testsupport
