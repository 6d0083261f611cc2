#pragma once
// The Adult level's crowd: after the career choice every health change resizes the
// crowd of fans trailing the heroine and picks the camera framing of the band. It
// hears the changes from the health stat while enabled.
#include <cstdint>
#include <vector>

#include "framework/System/AbstractSingleton.h"
#include "platform/anim/animator.h"
#include "platform/core/process.h"
#include "platform/core/ref.h"
#include "platform/core/signal.h"
#include "platform/scene/object.h"
#include "platform/scene/template.h"

struct ClampPosition {
    float clampRight = 0;
    float clampLeft = 0;
};

// One fan: trails its slot point within its lateral limits.
class FanFollower : public plat::Component {
public:
    bool stop = false;
    std::vector<plat::Ref<plat::Object>> skins;
    // One look counter shared by every fan, kept across levels.
    static inline plat::ProcessStatic<int> skinIndex{0};
    plat::Ref<plat::Animator> animator;
    plat::Ref<plat::Object> target;
    float followXSpeed = 1;
    float followZSpeed = 5;
    float minX = -5;
    float maxX = 5;

    void SetupFan(plat::Ref<plat::Object> slot, ClampPosition clampPosition);
    void Stop();
    void Resume();
    void on_frame() override;
};

class FanHandler : public KZ::Hypercasual::System::AbstractSingleton<FanHandler> {
public:
    plat::Template science;
    plat::Template influencer;
    std::vector<plat::Ref<FanFollower>> fanFollowers;
    std::vector<std::uint8_t> followersCount;
    std::vector<plat::Ref<plat::Object>> playerPoints;
    plat::Ref<plat::Object> initialPoints;
    std::uint8_t currentFollowers = 0;
    const plat::Template* currentFanToBe = nullptr;
    std::vector<ClampPosition> clampPositions;

    void AwakeBehaviour() override {}
    void on_enable() override;
    void on_disable() override;
    void AddFollower();
    void StopAllFollower();

private:
    void OnHealthChanged(float shown);

    plat::Connection subscription_;  // to the health stat, while enabled
};
