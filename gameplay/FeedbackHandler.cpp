/*
 * Shows one badge from a fixed pool: it claims a free slot, picks a sprite and runs three chained
 * tweens that grow, raise and shrink the badge. The last completion hides the badge, resets it and
 * releases the slot, so a slot stays claimed for the whole chain.
 */
#include "gameplay/FeedbackHandler.h"

#include "platform/device/device.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"

void FeedbackHandler::PlayFeedback(bool isGood) {
    // A set flag means busy, so the scan stops at the first clear one: with slots 0 and 1 busy,
    // slot 2 is used.
    std::size_t slot = 0;
    while (slot < feedbackHolders.size() && feedbackHolders[slot].isAvailable) ++slot;
    if (slot == feedbackHolders.size()) return;  // every slot busy: no badge

    FeedbackHolder& holder = feedbackHolders[slot];
    // Claimed before the tweens start, so a call during the animation takes another slot.
    holder.isAvailable = true;
    plat::Object& badge = holder.feedbacks.checked();
    badge.set_local_position(startPosition->local_position());
    badge.set_local_scale({0, 0, 0});
    holder.feedbackImage->sprite = FindSprite(isGood);
    badge.set_active(true);
    int tilt = engine().service<plat::Device>().random_range(-15, 15);
    badge.set_local_euler({0, 0, static_cast<float>(tilt)});

    auto& tweens = engine().service<plat::Tweens>();
    plat::Ref<FeedbackHandler> self(this);
    plat::Ref<plat::Object> target(&badge);
    // endPosition supplies the full scale here and the height of the rise below; x and z stay
    // those of startPosition.
    tweens.scale(badge, endPosition->local_scale(), 0.3).on_complete([self, target, slot] {
        if (!self || !target) return;
        auto& tw = self->engine().service<plat::Tweens>();
        tw.local_move_axis(*target, plat::Axis::Y, self->endPosition->local_position().y, self->timer)
            .delay(0.1)
            .on_complete([self, target, slot] {
                if (!self || !target) return;
                self->engine()
                    .service<plat::Tweens>()
                    .scale(*target, plat::Vec3{0, 0, 0}, 0.15)
                    .on_complete([self, target, slot] {
                        if (!self || !target) return;
                        target->set_active(false);
                        target->set_local_position(self->startPosition->local_position());
                        target->set_local_scale({0, 0, 0});
                        self->feedbackHolders[slot].isAvailable = false;
                    });
            });
    });
}

std::string FeedbackHandler::FindSprite(bool isGood) {
    auto& list = isGood ? positiveSprites : negativeSprites;
    int& index = isGood ? posIndex : negIndex;
    // Leaves before the modulo below, which would divide by zero.
    if (list.empty()) return {};
    // Good and bad sprites rotate separately. With three sprites, index 2 gives the last one and
    // then wraps to 0.
    std::string sprite = list[static_cast<std::size_t>(index) % list.size()];
    index = index + 1 < static_cast<int>(list.size()) ? index + 1 : 0;
    return sprite;
}
