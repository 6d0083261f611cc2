#pragma once
// Points its object's look-at constraint at the main camera once, a random 0.1 to
// 0.5 s after it is created (so a crowd does not turn as one), and then removes
// itself; the constraint stays. With no main camera in the scene it waits no
// further and stays.
#include "platform/scene/object.h"

class LookAtAssigner : public plat::Component {
public:
    void on_create() override;
    void describe(plat::Methods& m) override { m.method("Assign", &LookAtAssigner::Assign); }

    void Assign();
};
