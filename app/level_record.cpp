#include "app/level_record.h"

#include "gameplay/StatsHandler.h"

namespace app {

const char* band_name(float health) {
    static const char* kNames[] = {"bad", "average", "good"};
    return kNames[StatsHandler::Band(health)];
}

}  // namespace app
