#pragma once
// The interface manager with only the widgets its start-up writes to, for suites
// that need the manager itself (the sound and haptics gates it keeps, the scene
// singletons beside it) but none of its screens. It has no toggles: start-up
// leaves the three settings inverted in the store, which these suites never read.
#include <string>

namespace plat {
class Engine;
class Object;
}  // namespace plat
class UIManager;

namespace testsupport {

UIManager& add_bare_interface(plat::Engine& e, const std::string& name = "UI", plat::Object* parent = nullptr);

}  // namespace testsupport
