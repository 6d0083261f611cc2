#pragma once
// The object templates of the track: the track piece, every gate, pickup and
// obstacle, every environment prop and each stage's finale. Each is a builder
// registered with the asset loader under the address the catalogue names.
#include <string_view>

#include "content/templates/obstacle_table.h"
#include "platform/scene/template.h"

namespace plat {
class Engine;
}

namespace content {

plat::Template track_template();  // DoubleBlock
plat::Template obstacle_template(const ObstacleRow& row);
plat::Template prop_template(KZ::Hypercasual::LevelGenerator::EnviornmentTypes kind);
// The finale of a stage: `kind` is one of Level01Final .. Level08Final.
plat::Template finale_template(KZ::Hypercasual::LevelGenerator::EnviornmentTypes kind);

// Member names of the prop kinds 1..26 (index = enum value).
std::string_view prop_member(KZ::Hypercasual::LevelGenerator::EnviornmentTypes kind);

// Registers every template above with the engine's asset loader.
void register_templates(plat::Engine& engine);

}  // namespace content
