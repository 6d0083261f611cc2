#pragma once
// One of the three local axes; shared by shapes (a capsule's direction) and
// tweens (a move along one axis).

namespace plat {

enum class Axis { X = 0, Y = 1, Z = 2 };

}  // namespace plat
