#pragma once
// Builders of the interface's widgets: rectangles, texts, images, buttons wired
// to a named method, and the frame of a pop-up panel.
#include <string>

#include "content/ui/sprites.h"
#include "interface/PanelType.h"
#include "platform/core/math.h"
#include "platform/scene/engine.h"
#include "platform/scene/methods.h"

namespace plat {
class Button;
class Image;
class Text;
class UiRect;
}  // namespace plat
class PanelManager;

namespace content::ui {

// The top row of the screens, clear of a phone's status bar.
inline constexpr float kTopRow = 850;
// Where the cash counter's coin sits, on the right of the top row.
inline constexpr plat::Vec2 kCoinAt{365, kTopRow};

// A widget rectangle under `parent` at anchored position `at`.
plat::UiRect& rect(plat::Engine& e, plat::Object& parent, std::string name, plat::Vec2 at = {},
                   plat::Vec2 size = {100, 100}, bool active = true);
plat::Text& text(plat::Engine& e, plat::Object& parent, std::string name, plat::Vec2 at, std::string initial = {},
                 float size = 36);
plat::Image& image(plat::Engine& e, plat::Object& parent, std::string name, plat::Vec2 at, plat::Vec2 size,
                   std::string sprite);

// A button with its face (an image of `face`), bound in the scene to `method` of
// `target`, with `arg` passed when given.
plat::Button& button(plat::Engine& e, plat::Object& parent, std::string name, plat::Vec2 at, plat::Vec2 size,
                     plat::Component& target, std::string method, plat::MethodArg arg = {},
                     std::string face = sprites::Button);
// The button's caption, a text child named "Label", `offset` from its centre.
plat::Text& caption(plat::Engine& e, plat::Button& b, std::string text, plat::Vec2 offset = {}, float size = 40);
// An icon on a button, `offset` from its centre; a press on it is the button's.
plat::Image& button_icon(plat::Engine& e, plat::Button& b, std::string name, std::string sprite, plat::Vec2 offset,
                         float side);

// A cash counter on a pill with its coin icon (named `icon`), at the right of the top row.
plat::Text& cash_counter(plat::Engine& e, plat::Object& parent, std::string icon, std::string counter);

// A pop-up panel covering the screen: the panel's rectangle with its dimmed
// background ("Background") and its body ("Body", the part that pops), drawn on
// a card of `card`.
PanelManager& panel(plat::Engine& e, plat::Object& parent, std::string name, PanelType type,
                    std::string card = sprites::Panel);
plat::Object& body_of(PanelManager& p);

}  // namespace content::ui
