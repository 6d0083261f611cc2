#pragma once
// The component on every environment prop: which kind of prop it is, the gate
// name under which it is revealed, and its own reveal animation. It knows the
// environment manager that reveals it through PropManager, which the manager
// (EnvoirnmentPropManager) implements.
#include "levelgen/Level.h"
#include "levelgen/PrefabsInfo.h"
#include "platform/scene/component.h"

namespace KZ::Hypercasual::LevelGenerator {

class EnvoirnmentHandler;

// What a prop asks of the environment manager.
class PropManager {
public:
    // The live environment manager; the missing-reference error without one. The manager's unit answers it.
    static PropManager& Live();

    // Lists a prop placed in the scene under its gate.
    virtual void AddInEnvoirnment(EnvoirnmentHandler* envprop) = 0;
    // Seconds between the reveals of one gate's props.
    virtual float RevealDelay() const = 0;
    // The last flower decor of a Wedding gate has bloomed: 1 for the good decor, 2 for the bad.
    virtual void WeddingDecorBloomed(int status) = 0;

protected:
    ~PropManager() = default;
};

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
