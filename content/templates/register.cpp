/*
 * Gives the asset loader a template for each address, taking address and template from the same
 * row or enum value so that the two cannot drift apart.
 */
#include "content/templates/addresses.h"
#include "content/templates/templates.h"
#include "platform/assets/assets.h"
#include "platform/scene/engine.h"

namespace content {

void register_templates(plat::Engine& engine) {
    using ET = KZ::Hypercasual::LevelGenerator::EnviornmentTypes;
    auto& assets = engine.service<plat::Assets>();
    assets.register_template(track_address("DoubleBlock"), track_template());
    for (const ObstacleRow& row : obstacle_rows())
        assets.register_template(obstacle_address(row.member), obstacle_template(row));
    // Starts at 1, so value 0 gets no template; the inclusive bound takes in Level08Final.
    for (int k = 1; k <= static_cast<int>(ET::Level08Final); ++k) {
        const auto kind = static_cast<ET>(k);
        assets.register_template(prop_address(prop_member(kind)), prop_template(kind));
    }
}

}  // namespace content
