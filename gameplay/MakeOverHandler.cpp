/*
 * Applies a gate's make-over items to the heroine and remembers in slots what was put on, so that
 * it can be hidden later. OnChange passes each matching table row to Apply, which updates the
 * slot, triggers side effects such as health or a ride's animation, and then shows the object. The
 * TurnOff methods work from those slots.
 */
#include "gameplay/MakeOverHandler.h"

#include "gameplay/StageDressHandlers.h"
#include "gameplay/StageModels.h"
#include "gameplay/StatsHandler.h"
#include "platform/scene/methods.h"

using KZ::Hypercasual::LevelGenerator::ObstacleName;

namespace {

// Looked up at each use: the stage models sit among the player's children.
template <class T>
T& InChildren(const plat::Object& player) {
    return plat::Ref<T>(player.get_in_children<T>(true)).checked();
}

}  // namespace

// Does not stop at the first match: two rows for one flower name leave the second showing, because
// Apply hides what the slot held.
void MakeOverHandler::OnChange(ObstacleName name) {
    for (const auto& row : _stuff)
        if (row.name == name) Apply(name, row.Obj);
}

namespace {

// Each ride: its gate, the animation it starts and the slot that remembers it.
struct Ride {
    ObstacleName name;
    void (StageModels::*start)();
    plat::Ref<plat::Object> MakeOverHandler::*slot;
};

// Returns null for a name that is not a ride. The table is static, so the pointer stays valid.
const Ride* RideFor(ObstacleName name) {
    using M = MakeOverHandler;
    using A = StageModels;
    static const Ride rides[] = {
        {ObstacleName::Seagways, &A::PlaySeagway, &M::seagway},
        {ObstacleName::BabyCart, &A::PlayBabyCart, &M::babyCart},
        {ObstacleName::RacingCar, &A::PlayRacingCar, &M::racingCar},
        {ObstacleName::Scooter, &A::PlayScooter, &M::scooty},
        {ObstacleName::RollerSkates, &A::PlayRollerSkates, &M::rollerSkates},
        {ObstacleName::Skateboard, &A::PlaySkateboard, &M::skateboard},
    };
    for (const Ride& r : rides)
        if (r.name == name) return &r;
    return nullptr;
}

}  // namespace

// The old flower or head piece is hidden before the new one is shown; the other way round, picking
// up the same object twice would leave it hidden.
void MakeOverHandler::Apply(ObstacleName name, const plat::Ref<plat::Object>& obj) {
    if (name == ObstacleName::GoodFlower || name == ObstacleName::BadFlower) {
        Hide(flower);
        flower = obj;
    }
    if (name == ObstacleName::GoodWeedingHeadPiece || name == ObstacleName::BadWeddingHeadPiece) {
        Hide(headPiece);
        headPiece = obj;
        // A head piece is worth 25 either way, whatever its gate says.
        if (name == ObstacleName::BadWeddingHeadPiece)
            StatsHandler::Instance()->PlayBadDressOverSpin(-25);
        else
            StatsHandler::Instance()->PlayGoodDressOverSpin(25);
    } else if (const Ride* ride = RideFor(name)) {
        (InChildren<StageModels>(object()).*(ride->start))();
        if (name == ObstacleName::RollerSkates) Hide(InChildren<EarlyTeenDressHandler>(object()).curShoes);
        this->*(ride->slot) = obj;
    }
    if (obj) obj->set_active(true);
    if (name == ObstacleName::TrashBin)
        trashparticle = obj;
    else
        TurnOffTrashParticle(0);
}

void MakeOverHandler::TurnOffRollerSkates() {
    // Without skates the shoes were never hidden here, so they are left alone.
    if (!rollerSkates) return;
    rollerSkates->set_active(false);
    InChildren<EarlyTeenDressHandler>(object()).curShoes->set_active(true);
}

void MakeOverHandler::describe(plat::Methods& m) {
    m.method("TurnOffTrashParticle", &MakeOverHandler::TurnOffTrashParticle);
}
