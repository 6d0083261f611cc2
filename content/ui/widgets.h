#pragma once
// Builders of the interface's widgets: rectangles, texts, images, buttons wired
// to a named method, and the frame of a pop-up panel.
#include <string>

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

// A widget rectangle under `parent` at anchored position `at`.
plat::UiRect& rect(plat::Engine& e, plat::Object& parent, std::string name, plat::Vec2 at = {},
                   plat::Vec2 size = {100, 100}, bool active = true);
plat::Text& text(plat::Engine& e, plat::Object& parent, std::string name, plat::Vec2 at, std::string initial = {});
plat::Image& image(plat::Engine& e, plat::Object& parent, std::string name, plat::Vec2 at, plat::Vec2 size,
                   std::string sprite);

// A button with its face (an image of `sprite`), bound in the scene to `method` of
// `target`, with `arg` passed when given.
plat::Button& button(plat::Engine& e, plat::Object& parent, std::string name, plat::Vec2 at, plat::Vec2 size,
                     plat::Component& target, std::string method, plat::MethodArg arg = {});
// The button's caption, a text child named "Label".
plat::Text& caption(plat::Engine& e, plat::Button& b, std::string text);

// A pop-up panel covering the screen: the panel's rectangle with its dimmed
// background ("Background") and its body ("Body", the part that pops).
PanelManager& panel(plat::Engine& e, plat::Object& parent, std::string name, PanelType type);
plat::Object& body_of(PanelManager& p);

}  // namespace content::ui
