// How an obstacle is retired once the heroine has taken it.
#include "gameplay/HoneymoonHandler.h"
#include "gameplay/MovementController.h"
#include "gameplay/ObstacleHandler.h"
#include "interface/CurrencyCollector.h"
#include "interface/UIManager.h"
#include "platform/physics/rigid_body.h"

using namespace KZ::Hypercasual::LevelGenerator;

void ObstacleHandler::CloseObstalce() {
    plat::Object& self = object();
    int category = static_cast<int>(obstacleCategory);
    // The test relies on the numeric order of ObstacleCategory and must stay ahead of the switch:
    // a category valued 17 or more would otherwise reach the default case and be hidden.
    if (category > 16) return;  // the career categories

    switch (obstacleCategory) {
        case ObstacleCategory::None:
            // Within this category the name decides. The bed is the one that stays visible,
            // because the heroine is halted at the honeymoon handler's playerPoint instead; cash
            // is hidden and also reported to the collector as 1.
            if (obstacleName == ObstacleName::HoneymoonBed) {
                MovementController::Instance()->StopMovementForHoneymoon(HoneymoonHandler::Instance()->playerPoint);
            } else if (obstacleName == ObstacleName::Cash) {
                self.set_active(false);
                UIManager::Instance()->gamePlaycash->Collect(1);
            } else {
                self.set_active(false);
            }
            return;
        case ObstacleCategory::Makeover:
            switch (obstacleName) {
                case ObstacleName::Perfume:
                case ObstacleName::GoodFlower:
                case ObstacleName::BadFlower:
                case ObstacleName::GoodWeedingHeadPiece:
                case ObstacleName::BadWeddingHeadPiece:
                case ObstacleName::Seagways:
                case ObstacleName::BabyCart:
                case ObstacleName::RacingCar:
                case ObstacleName::Skateboard: self.set_active(false); break;
                case ObstacleName::TrashBin:
                    // The bin falls apart: its parts are let go to physics.
                    for (auto* body : self.get_all_in_children<plat::RigidBody>(true)) body->set_kinematic(false);
                    break;
                // A makeover name added to the enum lands here and stays on the track until it is
                // listed among the hidden ones above.
                default: break;  // Scooter, RollerSkates and the rest stay visible
            }
            return;
        case ObstacleCategory::Enviornment: {
            // Hides parts of the gate while its root and first child stay active. The prefab's
            // child order matters: the root needs two children, and the first of them needs two of
            // its own.
            plat::Object& first = *self.child(0);
            first.child(0)->set_active(false);
            first.child(1)->set_active(false);
            self.child(1)->set_active(false);
            return;
        }
        default: self.set_active(false); return;
    }
}
