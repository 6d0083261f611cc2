#pragma once
// The heads-up display of the run: level number and name texts, the first
// level's tutorial hint, and a progress bar that follows the heroine from where
// she stood on the panel's first frame to the level's finish point.
//
// The heroine and the finish point belong to the run, above this folder: the
// scene hands the panel two finders for them (the runner's node, the finish
// line's end point, or none while there is no such thing).
#include <functional>

#include "levelgen/Level.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/signal.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace plat {
class Text;
class UiRect;
}  // namespace plat

class GameplayPanel : public plat::Component {
public:
    // Left end of the bar's travel: the moving part sits at -470 at the start and at 0 at the finish.
    static constexpr float kProgressTravel = 470.0f;

    plat::Ref<plat::UiRect> LevelProgression;
    plat::Ref<plat::Text> LevelName;
    plat::Ref<plat::Text> LevelNo;
    plat::Ref<plat::Text> LevelNo2;
    plat::Ref<plat::Text> LevelName2;
    plat::Ref<plat::Object> TutorialText;  // optional
    plat::Ref<plat::Object> Player;
    plat::Vec3 sourcePos{};
    plat::Vec3 destinationPos{};  // a z of 0: still to be taken

    std::function<plat::Object*()> playerSource;
    std::function<plat::Object*()> finishPointSource;

    void OnLevelUpdated(const KZ::Hypercasual::LevelGenerator::Level& level);
    // The bar's fraction for the heroine at depth z: 0 at the start, 1 at the finish.
    float Progress(float z) const;

    // The first good pick or good spin of an install has taught steering: the hint goes.
    void HideTutorialText();

    void on_create() override;
    void on_enable() override;
    void on_disable() override;
    void on_first_frame() override;
    void on_frame() override;

private:
    bool TakeFinishPoint();

    plat::Connection subscription_;  // to the level record, from creation until disabled
};
