#pragma once
// Which kind of build this process is. The device build, the default, is what
// ships to phones: developer-only output (the framework's colour-tagged debug
// lines, inspection names) stays silent. The authoring build is the one run
// inside the authoring tools, or by a developer who asks the headless player for
// it; it prints and names those things. It is a property of the build, not of
// one simulated process, so a relaunch keeps it.
namespace plat {

enum class BuildFlavour { Device, Authoring };

BuildFlavour build_flavour();
void set_build_flavour(BuildFlavour flavour);
inline bool is_authoring_build() { return build_flavour() == BuildFlavour::Authoring; }

}  // namespace plat
