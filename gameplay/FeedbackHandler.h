#pragma once
// A small floating badge on the interface for every health change: praise for a
// good one, dismay for a bad one, from a fixed pool of slots.
#include <string>
#include <vector>

#include "framework/System/AbstractSingleton.h"
#include "platform/core/ref.h"
#include "platform/scene/object.h"

namespace plat {
class Image;
}

struct FeedbackHolder {
    plat::Ref<plat::Object> feedbacks;
    plat::Ref<plat::Image> feedbackImage;
    bool isAvailable = false;  // true while the slot shows a badge (busy)
};

class FeedbackHandler : public KZ::Hypercasual::System::AbstractSingleton<FeedbackHandler> {
public:
    std::vector<FeedbackHolder> feedbackHolders;
    std::vector<std::string> positiveSprites;
    std::vector<std::string> negativeSprites;
    float timer = 0;
    plat::Ref<plat::Object> startPosition;
    plat::Ref<plat::Object> endPosition;
    int posIndex = 0;
    int negIndex = 0;

    void AwakeBehaviour() override {}
    void PlayFeedback(bool isGood);
    std::string FindSprite(bool isGood);
};
