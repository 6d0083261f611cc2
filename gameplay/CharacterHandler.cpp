/*
 * Swaps the shown object whenever the handler's channel reports a change, hiding the old one
 * before looking up the new, so a row naming the same object still ends up shown.
 */
#include "gameplay/CharacterHandler.h"

void CharacterHandler::on_enable() {
    subscription_ = (DispatchChannels::Instance().checked().*channel_).connect(this, &CharacterHandler::Changed);
}

void CharacterHandler::on_disable() { subscription_.disconnect(); }

const CharacterStuff* CharacterHandler::Find(ObstacleName name) const {
    for (const auto& row : _stuff)
        if (row.name == name) return &row;
    return nullptr;
}

void CharacterHandler::HideCurrent() {
    if (currentObj) currentObj->set_active(false);
}

void CharacterHandler::OnChange(ObstacleName name) {
    HideCurrent();
    // Without a row, currentObj still refers to the object just hidden.
    if (const CharacterStuff* row = Find(name)) {
        currentObj = row->Obj;
        currentObj->set_active(true);
    }
}
