#pragma once
// A development overlay on its own text widget: the engine's allocated and
// reserved memory in megabytes, refreshed every 2 s of game time.
#include <string>

#include "platform/core/process.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace plat {
class Text;
}

class MemoryProfilerDisplay : public plat::Component {
public:
    static inline plat::ProcessStatic<plat::Ref<MemoryProfilerDisplay>> Instance{};  // never set by the game

    plat::Ref<plat::Text> myText;
    float m_allocatedRam = 0;
    float m_reservedRam = 0;

    void UpdateMemory();

    void on_create() override;
    void on_first_frame() override;
    void describe(plat::Methods& m) override;
};
