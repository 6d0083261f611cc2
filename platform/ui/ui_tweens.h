#pragma once
// Tweens of widget values, on top of the tween service. Fades and fills are bound
// to the widget component (they die with it); anchored moves are bound to the
// widget's object, like every other move of a transform, so killing an object's
// tweens stops them too.
#include "platform/core/math.h"
#include "platform/tween/tweens.h"

namespace plat {

class WidgetGroup;
class Graphic;
class Image;
class UiRect;

// A widget group's alpha.
TweenHandle tween_alpha(WidgetGroup& group, float end, double duration);
// An image's (or a text's) own alpha.
TweenHandle tween_alpha(Graphic& graphic, float end, double duration);
TweenHandle tween_fill(Image& image, float end, double duration);
TweenHandle tween_anchored_position(UiRect& rect, Vec2 end, double duration);
TweenHandle tween_anchored_x(UiRect& rect, float end, double duration);

}  // namespace plat
