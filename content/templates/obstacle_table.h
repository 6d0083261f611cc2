#pragma once
// One row per gate, pickup and obstacle of the track: everything its template is
// built from. The templates themselves are made from this table, not one by one.
#include <span>
#include <string_view>

#include "levelgen/Level.h"
#include "levelgen/PrefabsInfo.h"

namespace content {

// How a template is put together and what happens to it after contact.
enum class Family {
    OutfitGate,       // a dress, hair or shoe arch; hidden after contact
    MakeoverGate,     // make-over arch (perfume, flowers, trash ...)
    Pickup,           // a small item on the track
    OneTime,          // stays on the track and counts once (mud, party, yoga)
    EnvironmentGate,  // choice gate that changes the surroundings: visual frame + icon, caption, trigger
    CareerGate,       // the Adult level's career choice (an environment gate)
    AdGate,           // plays a rewarded ad first
    CareerPickup,     // counts for or against the chosen career
    CareerDress,      // the daughter's career outfit
    Cash,             // one pile of cash
    MovingCash,       // a row of swaying cash piles
    HoneymoonBed,     // the honeymoon staging of the Maternity level
};

enum class Sign { Neutral, Good, Bad };

struct ObstacleRow {
    KZ::Hypercasual::LevelGenerator::ObstacleName name;
    std::string_view member;  // the enum member's declared name, also the last part of the address
    KZ::Hypercasual::LevelGenerator::ObstacleCategory category;
    Family family;
    Sign sign;
    std::string_view caption;  // what the gate or item says on the track
    KZ::Hypercasual::LevelGenerator::ObstacleCategory career = KZ::Hypercasual::LevelGenerator::ObstacleCategory::None;
};

// Members 1..130, in enum order (None has no template).
std::span<const ObstacleRow> obstacle_rows();
const ObstacleRow* find_obstacle_row(KZ::Hypercasual::LevelGenerator::ObstacleName name);

}  // namespace content
