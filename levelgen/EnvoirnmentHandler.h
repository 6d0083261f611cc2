#pragma once
// The component on every environment prop: which kind of prop it is, the gate
// name under which it is revealed, and its own reveal animation.
#include "levelgen/Level.h"
#include "levelgen/PrefabsInfo.h"
#include "platform/scene/component.h"

namespace KZ::Hypercasual::LevelGenerator {

class EnvoirnmentHandler : public plat::Component {
public:
    EnviornmentTypes name = EnviornmentTypes::None;                                  // chooses the reveal
    LevelGenerator::ObstacleName ObstacleName = LevelGenerator::ObstacleName::None;  // the gate that reveals it
    bool doAdd = false;  // a prop placed in the scene registers itself on its first frame

    void on_first_frame() override;

    // Plays the reveal; `index` is the prop's place in its gate's list, `isLast`
    // marks the last prop of that list.
    void OnEnvoirnmentSuccess(int index, bool isLast);
};

}  // namespace KZ::Hypercasual::LevelGenerator
