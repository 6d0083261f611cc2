#pragma once
// The things of the track as looks: what each gate puts on its sign and what
// each pickup looks like, one per obstacle name, centred on the pivot and about
// a unit across, in colours that read against the road.
#include "content/looks/kit.h"
#include "levelgen/PrefabsInfo.h"

namespace content::looks {

// The item an obstacle stands for; empty for none (the honeymoon staging, the bin).
LookParts item(KZ::Hypercasual::LevelGenerator::ObstacleName name);

// What a one-time obstacle spreads across the road, about 3 by 3, flat on its pivot:
// a mud puddle, a party's confetti, a yoga mat.
LookParts spread(KZ::Hypercasual::LevelGenerator::ObstacleName name);

// A trash bin with its lid and its rubbish, each standing on the pivot.
LookParts trash_bin();
LookParts trash_lid();
LookParts rubbish();

// Under a career item: a plain stand until a career is chosen, then green with
// an arrow up for an item of her career, red with a cross for one of the other.
LookParts career_stand(int verdict);  // 0 undecided, 1 for, -1 against

// A gold coin standing up to face the heroine, with a darker rim.
LookParts coin();
// A pile of green banknotes.
LookParts banknotes();

}  // namespace content::looks
