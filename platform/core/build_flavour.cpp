/*
 * Keeps the build flavour in one process-wide variable that starts as Device.
 */
#include "platform/core/build_flavour.h"

namespace plat {
namespace {
BuildFlavour g_flavour = BuildFlavour::Device;
}

BuildFlavour build_flavour() { return g_flavour; }
void set_build_flavour(BuildFlavour flavour) { g_flavour = flavour; }

}  // namespace plat
