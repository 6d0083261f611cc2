/*
 * Each function hands the engine's tween service a getter, a setter, an end value and a duration,
 * and returns the service's handle. The owner passed first differs: alpha and fill tweens pass the
 * component itself, anchored moves pass the rectangle's object. The callbacks differ to match, the
 * first kind holding a plain pointer and the second a Ref that is tested at each call.
 */
#include "platform/ui/ui_tweens.h"

#include "platform/scene/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widget_group.h"

namespace plat {

TweenHandle tween_alpha(WidgetGroup& group, float end, double duration) {
    WidgetGroup* g = &group;
    return group.engine().service<Tweens>().value(
        group, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, end, duration);
}

TweenHandle tween_alpha(Graphic& graphic, float end, double duration) {
    Graphic* g = &graphic;
    return graphic.engine().service<Tweens>().value(
        graphic, [g] { return g->alpha(); }, [g](float a) { g->set_alpha(a); }, end, duration);
}

TweenHandle tween_fill(Image& image, float end, double duration) {
    Image* img = &image;
    return image.engine().service<Tweens>().value(
        image, [img] { return img->fill_amount(); }, [img](float f) { img->set_fill_amount(f); }, end, duration);
}

TweenHandle tween_anchored_position(UiRect& rect, Vec2 end, double duration) {
    // Bound to the object; the rectangle itself may go first.
    Ref<UiRect> r(rect);
    // Once the Ref is empty the getter answers zero and the setter does nothing, so a tween that
    // outlives the rectangle leaves it alone.
    return rect.engine().service<Tweens>().value(
        rect.object(), [r] { return r ? r->anchored_position() : Vec2{}; },
        [r](Vec2 p) {
            if (UiRect* live = r.get()) live->set_anchored_position(p);
        },
        end, duration);
}

TweenHandle tween_anchored_x(UiRect& rect, float end, double duration) {
    Ref<UiRect> r(rect);
    return rect.engine().service<Tweens>().value(
        rect.object(), [r] { return r ? r->anchored_x() : 0.0f; },
        [r](float x) {
            if (UiRect* live = r.get()) live->set_anchored_x(x);
        },
        end, duration);
}

}  // namespace plat
