#pragma once
// How a windowed session ends when the player closes the window: as a phone app
// that is left and then stopped. The pause is delivered in one more frame of no
// length, so every component saves what it saves on a pause, and then the
// engine quits, running every disable and destroy hook.
namespace plat {

class Engine;

void close_like_a_pause(Engine& engine);

}  // namespace plat
