#pragma once
// The ending classes on their stage's finale template and the honeymoon staging
// on the honeymoon bed: the finale builders author the staging, these give it
// its components and wire the references.
#include "levelgen/LevelEnums.h"

namespace plat {
class Object;
}

namespace content::run {

void add_stage_ending(KZ::Hypercasual::LevelGenerator::EnviornmentTypes kind, plat::Object& finale);
void add_honeymoon(plat::Object& bed);

}  // namespace content::run
