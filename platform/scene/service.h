#pragma once

namespace plat {

// A service owned by the engine (tweens, physics, audio, device ...), created on
// first use by Engine::service<S>() with the engine as its only argument. A
// service that works every frame registers its phase hooks in its constructor.
class Service {
public:
    virtual ~Service() = default;
};

}  // namespace plat
