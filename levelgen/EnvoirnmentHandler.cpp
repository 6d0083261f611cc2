#include "levelgen/EnvoirnmentHandler.h"

#include "levelgen/EnvoirnmentPropManager.h"

namespace KZ::Hypercasual::LevelGenerator {

void EnvoirnmentHandler::on_first_frame() {
    if (doAdd) EnvoirnmentPropManager::Instance()->AddInEnvoirnment(this);
}

void EnvoirnmentHandler::OnEnvoirnmentSuccess(int /*index*/, bool /*isLast*/) {}

}  // namespace KZ::Hypercasual::LevelGenerator
