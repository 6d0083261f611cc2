#pragma once
// The Dating stage's ending. This header holds what the heroine's final pose
// calls: the chosen boyfriend's action; the ending itself comes with the endings.
#include "framework/System/AbstractSingleton.h"

class Level01Ending : public KZ::Hypercasual::System::AbstractSingleton<Level01Ending> {
public:
    void AwakeBehaviour() override {}
    void PlayHobboAction() {}
    void PlayBuilderAction() {}
    void PlayRichAction() {}
};
