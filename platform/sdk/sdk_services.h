#pragma once
// Brings up the simulated SDK services of one app process. The attribution
// service runs from process start (nothing in the game starts it); the two
// analytics back ends, the two ad networks and the consent form wait for the game
// to start them.
namespace plat {
class Engine;
}

namespace plat::sdk {

void install_services(Engine& engine);

}  // namespace plat::sdk
