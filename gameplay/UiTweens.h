#pragma once
// The two interface tweens the run plays: a widget group's fade and a filled
// image's fill amount, in game time.
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/widget_group.h"

namespace UiTweens {

inline plat::TweenHandle Fade(plat::Tweens& tweens, plat::WidgetGroup& group, float alpha, double duration) {
    plat::WidgetGroup* g = &group;  // the tween dies with the group
    return tweens.value(group, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, alpha, duration);
}

inline plat::TweenHandle Fill(plat::Tweens& tweens, plat::Image& image, float amount, double duration) {
    plat::Image* i = &image;
    return tweens.value(image, [i] { return i->fill_amount(); }, [i](float f) { i->set_fill_amount(f); }, amount,
                        duration);
}

}  // namespace UiTweens
