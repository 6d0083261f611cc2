#pragma once
// The heads-up display's health bar: the marker's height, the fill and the
// status colour for a fraction of full health, and the whole bar hidden once
// the finish line is reached. The health stat announces both, and the scene
// connects it to this bar; the widgets are the interface manager's fillRT,
// fillImage and statusInfo.
#include "platform/scene/component.h"

class HealthBar : public plat::Component {
public:
    // Bar position, fill and status colour for `value`, a fraction of full health.
    void ProgressFill(float value);
    // Hides the whole bar: the marker's grandparent.
    void Hide();
};
