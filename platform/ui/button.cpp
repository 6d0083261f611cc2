/*
 * Reduces interactability, press and selection to one state and fades the target graphic's tint
 * towards that state's colour. The pointer and selection calls change the flags, record the state
 * in shown_state_ and start a fade. on_frame then advances the fade, and starts one itself when
 * the state changed by another route, such as the public interactable flag.
 */
#include "platform/ui/button.h"

#include "platform/scene/engine.h"
#include "platform/ui/widget_group.h"

namespace plat {
namespace {
Color lerp_color(Color a, Color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}
// Alpha is scaled too: a multiplier of 0.5 also halves the opacity.
Color times(Color c, float m) { return {c.r * m, c.g * m, c.b * m, c.a * m}; }
}  // namespace

bool Button::is_interactable() const {
    return interactable && alive() && is_active_and_enabled() && groups_allow_interaction(object());
}

// Tested in order of precedence: a held button whose interactable flag is cleared reads as
// Disabled although pressed_ stays set.
ButtonState Button::state() const {
    if (!is_interactable()) return ButtonState::Disabled;
    if (pressed_) return ButtonState::Pressed;
    if (selected_) return ButtonState::Selected;
    return ButtonState::Normal;
}

Color Button::state_color() const {
    switch (state()) {
        case ButtonState::Normal: return colors.normal;
        case ButtonState::Highlighted: return colors.highlighted;
        case ButtonState::Pressed: return colors.pressed;
        case ButtonState::Selected: return colors.selected;
        case ButtonState::Disabled: return colors.disabled;
    }
    return colors.normal;
}

// The state itself does not change here, so on_frame would not notice the new colours.
void Button::set_colors(const ColorSet& c) {
    colors = c;
    start_fade(false);
}

void Button::on_create() {
    if (!target_graphic.ever_set()) target_graphic = Ref<Graphic>(object().get<Graphic>());
}

void Button::on_enable() {
    // Shown without a fade: a button appears in its state, it does not fade into it.
    shown_state_ = state();
    start_fade(true);
}

void Button::start_fade(bool instant) {
    Graphic* g = target_graphic.get();
    Color to = times(state_color(), colors.multiplier);
    // Starting from the tint now showing lets a fade that interrupts another continue without a
    // jump.
    fade_from_ = g ? g->tint : to;
    fade_to_ = to;
    fade_elapsed_ = 0;
    fade_time_ = instant ? 0 : colors.fade_duration;
    if (g && fade_time_ <= 0) g->tint = to;
}

// Forgets the press, so a release that comes after re-enabling does not click.
void Button::on_disable() { pressed_ = false; }

void Button::on_frame() {
    ButtonState now = state();
    if (now != shown_state_) {
        shown_state_ = now;
        start_fade(false);
    }
    Graphic* g = target_graphic.get();
    if (!g || fade_time_ <= 0) return;
    fade_elapsed_ += static_cast<float>(engine().time().real_delta());
    // With a fade time of 0.1, 0.025 s elapsed gives a quarter of the way; the clamp then holds
    // the end colour.
    g->tint = lerp_color(fade_from_, fade_to_, clamp01(fade_elapsed_ / fade_time_));
}

void Button::pointer_down() {
    if (!is_interactable()) return;
    pressed_ = true;
    shown_state_ = state();
    start_fade(false);
}

void Button::pointer_up(bool over) {
    bool was_pressed = pressed_;
    pressed_ = false;
    if (was_pressed && over && is_interactable()) {
        // Selection and fade are settled before click(), so listeners find the button released and
        // selected, and no member is touched after they return.
        selected_ = true;
        shown_state_ = state();
        start_fade(false);
        click();
        return;
    }
    shown_state_ = state();
    start_fade(false);
}

void Button::set_selected(bool on) {
    if (selected_ == on) return;
    selected_ = on;
    shown_state_ = state();
    start_fade(false);
}

}  // namespace plat
