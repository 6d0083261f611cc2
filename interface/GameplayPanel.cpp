/*
 * Shows the level's number and name and slides the progress bar along with the heroine's z. The
 * level record's signal brings the name and prompts a first look for the finish point, which each
 * frame repeats while its z is still 0. The first frame must find the heroine before the bar can
 * move.
 */
#include "interface/GameplayPanel.h"

#include <algorithm>
#include <string>

#include "framework/Data/DataConstants.h"
#include "levelgen/LevelManagement.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

using KZ::Hypercasual::Data::DataConstants;
using KZ::Hypercasual::LevelGenerator::LevelManagement;

// Subscribed at creation rather than when enabled: the panel hears the level
// record even while the heads-up display waits hidden for the run to start.
void GameplayPanel::on_create() {
    if (auto levels = LevelManagement::Instance())
        subscription_ = levels->OnLevelUpdated.connect(this, &GameplayPanel::OnLevelUpdated);
}

// Enabling doesn't connect again, so a panel that has been disabled once hears no further level
// records.
void GameplayPanel::on_disable() { subscription_.disconnect(); }

void GameplayPanel::on_enable() {
    std::string level = std::to_string(DataConstants::LevelCalculation());
    LevelNo->set_text(level);
    LevelNo2->set_text(level);
}

void GameplayPanel::HideTutorialText() { TutorialText->set_active(false); }

void GameplayPanel::on_first_frame() {
    plat::Object* player = playerSource ? playerSource() : nullptr;
    Player = plat::Ref<plat::Object>(player);
    sourcePos = Player->position();
    if (DataConstants::Tutorial() == 0 && TutorialText) TutorialText->set_active(true);
}

void GameplayPanel::OnLevelUpdated(const KZ::Hypercasual::LevelGenerator::Level& level) {
    LevelName->set_text(level.LevelName);
    LevelName2->set_text(level.LevelName);
    TakeFinishPoint();
}

// Without a finish point the old destination stays untouched, so the call can be repeated freely.
bool GameplayPanel::TakeFinishPoint() {
    plat::Object* finish = finishPointSource ? finishPointSource() : nullptr;
    if (!finish) return false;
    destinationPos = finish->position();
    return true;
}

// From z 10 to 110, a heroine at 35 gives 0.25, which on_frame turns into x = -352.5. The equality
// test prevents a division by zero; a finish at a lower z works too, as the signs cancel.
float GameplayPanel::Progress(float z) const {
    if (sourcePos.z == destinationPos.z) return 0;
    return std::clamp((z - sourcePos.z) / (destinationPos.z - sourcePos.z), 0.0f, 1.0f);
}

void GameplayPanel::on_frame() {
    if (destinationPos.z == 0) TakeFinishPoint();
    float p = Progress(Player->position().z);
    LevelProgression->set_anchored_x(p * kProgressTravel - kProgressTravel);
}
