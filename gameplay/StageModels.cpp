#include "gameplay/StageModels.h"

namespace {

// The child of each mother type, and the ride parameter that child has of its own.
struct ChildOf {
    MomTypes mother;
    StageModels::Model StageModels::*child;
    const int* ride;  // none: the child rides nothing of its own (the baby rides in the mother's cart)
};

const ChildOf* RowOf(MomTypes type) {
    using M = StageModels;
    static const ChildOf rows[] = {
        {MomTypes::BabyMom, &M::baby, nullptr},          {MomTypes::ToddlerMom, &M::toddler, &M::RacingCar},
        {MomTypes::KidMom, &M::kid, &M::Scooty},         {MomTypes::EarlyTeenMom, &M::earlyTeen, &M::RollerSkates},
        {MomTypes::AdultMom, &M::adult, &M::Skateboard},
    };
    for (const ChildOf& row : rows)
        if (row.mother == type) return &row;
    return nullptr;
}

}  // namespace

StageModels::Model StageModels::Child() const {
    const ChildOf* row = RowOf(momTypes.get());
    return row ? this->*row->child : Model{};
}

int StageModels::ChildRide() const {
    const ChildOf* row = RowOf(momTypes.get());
    return row && row->ride ? *row->ride : 0;
}

void StageModels::PlaySeagway() { animator->set_bool(Seagway, true); }

void StageModels::PlayBabyCart() {
    animator->set_bool(BabyCart, true);
    baby->object().set_local_position({-0.05f, 0.275f, 0.15f});  // seated in the cart
    baby->set_bool(BabyCart, true);
}

void StageModels::PlayRacingCar() { toddler->set_bool(RacingCar, true); }
void StageModels::PlayScooter() { kid->set_bool(Scooty, true); }
void StageModels::PlayRollerSkates() { earlyTeen->set_bool(RollerSkates, true); }
void StageModels::PlaySkateboard() { adult->set_bool(Skateboard, true); }

void StageModels::StopSeagway() { animator->set_bool(Seagway, false); }

void StageModels::StopBabyCart() {
    // A stumble or spin queued during the ride must not play once she walks again.
    for (const Model& m : {animator, baby}) {
        m->reset_trigger(Stumble);
        m->reset_trigger(Spin);
    }
    animator->set_bool(BabyCart, false);
    baby->set_bool(BabyCart, false);
    baby->object().set_local_position({0, 0, 0});
}

void StageModels::StopChildRide(const Model& child, int ride) {
    child->reset_trigger(Stumble);
    child->reset_trigger(Spin);
    child->set_bool(ride, false);
}

void StageModels::StopRacingCar() { StopChildRide(toddler, RacingCar); }
void StageModels::StopScooter() { StopChildRide(kid, Scooty); }
void StageModels::StopRollerSkates() { StopChildRide(earlyTeen, RollerSkates); }
void StageModels::StopSkateboard() { StopChildRide(adult, Skateboard); }
