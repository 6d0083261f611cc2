/*
 * Shows the husband figures of the stored choice, 0 for bad, 1 for normal and 2 for good, and
 * clears the bed props when the curtains open.
 */
#include "gameplay/HoneymoonHandler.h"

#include "gameplay/EndingCommon.h"

void HoneymoonHandler::on_first_frame() {
    if (Endings::GroomIndex() == 0)
        for (auto& h : bad) Endings::Show(h.husband);
    if (Endings::GroomIndex() == 1)
        for (auto& h : normal) Endings::Show(h.husband);
    if (Endings::GroomIndex() == 2)
        for (auto& h : good) Endings::Show(h.husband);
}

void HoneymoonHandler::OpenCurtain() {
    for (auto& prop : bedsStuff) prop->set_active(false);
    curtains->set_trigger("Open");
}
