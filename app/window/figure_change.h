#pragma once
// How much a figure's picture changed between two pictures of it drawn alone
// over black (GameWindow::picture_of): the share of the pixels either picture
// covers that differ clearly. A new garment changes a large share; a step of the
// run changes a little (her legs and arms move).
#include "platform/window/screenshot.h"

namespace app {

// 0 when neither covers a pixel; 1 for pictures of different sizes.
double figure_change(const plat::FramePicture& before, const plat::FramePicture& after);

}  // namespace app
