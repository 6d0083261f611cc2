#pragma once
// A button. Its click event carries the listeners authored with the scene (a
// target component's named method with an optional bound argument) and those
// added by code; the scene's run first. A press needs the button interactable
// (its own flag and every enclosing widget group); click() raises the event as
// if the button had been pressed, as scripted clicks do.
//
// The button tints its face (its target graphic) by state: normal, highlighted,
// pressed, selected or disabled, times the colour multiplier, cross-faded over
// the fade duration in real time (it keeps reacting while the game is paused).
#include "platform/core/math.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scene_event.h"

namespace plat {

struct ColorSet {
    Color normal{1, 1, 1, 1};
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color selected{0.96f, 0.96f, 0.96f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float multiplier = 1.0f;
    float fade_duration = 0.1f;
};

enum class ButtonState { Normal, Highlighted, Pressed, Selected, Disabled };

class Button : public Component {
public:
    SceneEvent<> on_click;
    bool interactable = true;
    ColorSet colors;
    Ref<Graphic> target_graphic;  // defaults to the graphic on the button's own object

    // Raises the click event as if the button had been pressed.
    void click() { on_click.invoke(); }
    // Own flag, enclosing groups, and the button itself active and enabled.
    bool is_interactable() const;
    ButtonState state() const;
    void set_colors(const ColorSet& c);

    // ---- pointer feedback (the pointer service calls these) ----
    void pointer_down();
    // Released; `over` tells whether the pointer is still over this button.
    void pointer_up(bool over);
    void set_selected(bool on);
    bool is_pressed() const { return pressed_; }
    bool is_selected() const { return selected_; }

    void on_create() override;
    void on_enable() override;
    void on_disable() override;
    void on_frame() override;

private:
    Color state_color() const;
    void start_fade(bool instant);

    bool pressed_ = false;
    bool selected_ = false;
    ButtonState shown_state_ = ButtonState::Normal;
    Color fade_from_, fade_to_;
    float fade_elapsed_ = 0, fade_time_ = 0;
};

}  // namespace plat
