/*
 * Draws through the device service of whichever engine is current.
 */
#include "interface/Range.h"

#include "platform/device/device.h"
#include "platform/scene/engine.h"

float Range::RandomInRange() const { return plat::Engine::current().service<plat::Device>().random_range(min, max); }
