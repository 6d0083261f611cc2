#pragma once
// The heads-up display of the run. The run reaches its first-level hint; the
// level name, numbers and progress bar come with the interface.
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

class GameplayPanel : public plat::Component {
public:
    plat::Ref<plat::Object> TutorialText;
};
