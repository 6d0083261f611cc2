#pragma once
// Pointer input: presses, drags and releases in screen pixels (origin bottom
// left), fed by a window or by tests. Events wait in a queue and are delivered at
// the start of the next frame (services phase): presses and releases go to the
// button under the pointer, found by hit-testing the canvases in drawing order
// (the last sibling is on top; a widget that catches presses blocks the ones below
// it), and movement while pressed adds up to the frame's drag for steering.
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/service.h"

namespace plat {

class Engine;
class Object;
class Button;

class Pointer : public Service {
public:
    explicit Pointer(Engine& engine);

    // ---- fed by the window or a test; delivered next frame ----
    void press(Vec2 screen_px);
    void move_to(Vec2 screen_px);
    void release(Vec2 screen_px);
    // A press and a release at one point: a tap.
    void tap(Vec2 screen_px) {
        press(screen_px);
        release(screen_px);
    }

    // ---- state after the latest delivery ----
    bool is_down() const { return down_; }
    Vec2 position() const { return position_; }
    // Movement while pressed during the latest frame, in pixels.
    Vec2 frame_drag() const { return frame_drag_; }

    // The topmost widget under a screen point that catches presses, or none.
    Object* hit_test(Vec2 screen_px) const;
    // The button that a press at this point would go to, or none.
    Button* button_at(Vec2 screen_px) const;

private:
    struct Event {
        enum class Kind { Press, Move, Release } kind;
        Vec2 position;
    };
    void deliver();

    Engine& engine_;
    std::vector<Event> queue_;
    bool down_ = false;
    Vec2 position_;
    Vec2 frame_drag_;
    Ref<Button> pressed_;
    Ref<Button> selected_;
};

}  // namespace plat
