/*
 * Builds interface objects in layers: rect creates the scene object and its UiRect, text and image
 * add their component to such an object, and button adds itself to an image. panel combines
 * rectangles and images under a PanelManager, and body_of then gives callers the object to hang
 * their own parts on. Siblings are drawn in creation order, so the order of calls decides what
 * covers what.
 */
#include "content/ui/widgets.h"

#include <variant>

#include "interface/PanelManager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace content::ui {

namespace {
// The reference screen the layout is authored for.
constexpr plat::Vec2 kScreen{1080, 1920};
}  // namespace

plat::UiRect& rect(plat::Engine& e, plat::Object& parent, std::string name, plat::Vec2 at, plat::Vec2 size,
                   bool active) {
    plat::Object& o = e.create_object(std::move(name), &parent);
    auto& r = o.add<plat::UiRect>();
    r.set_size_delta(size);
    r.set_anchored_position(at);
    if (!active) o.set_active(false);
    return r;
}

plat::Text& text(plat::Engine& e, plat::Object& parent, std::string name, plat::Vec2 at, std::string initial) {
    return rect(e, parent, std::move(name), at, {400, 80}).object().add<plat::Text>(std::move(initial));
}

plat::Image& image(plat::Engine& e, plat::Object& parent, std::string name, plat::Vec2 at, plat::Vec2 size,
                   std::string sprite) {
    return rect(e, parent, std::move(name), at, size).object().add<plat::Image>(std::move(sprite));
}

plat::Button& button(plat::Engine& e, plat::Object& parent, std::string name, plat::Vec2 at, plat::Vec2 size,
                     plat::Component& target, std::string method, plat::MethodArg arg) {
    // The name also serves as the sprite's name, so renaming a button changes its picture too. It
    // is used twice here and therefore copied, not moved.
    plat::Image& face = image(e, parent, name, at, size, name);
    auto& b = face.object().add<plat::Button>();
    // An argument of 0 still counts as given: the first upgrade card passes its number 0 and is
    // bound with it. Only the empty std::monostate binds the method without an argument.
    if (std::holds_alternative<std::monostate>(arg))
        b.on_click.bind(target, std::move(method));
    else
        b.on_click.bind(target, std::move(method), std::move(arg));
    return b;
}

plat::Text& caption(plat::Engine& e, plat::Button& b, std::string label) {
    plat::Text& t = text(e, b.object(), "Label", {}, std::move(label));
    // The label lies over the button's face; as a raycast target it would take the presses meant
    // for the button.
    t.raycast_target = false;
    return t;
}

PanelManager& panel(plat::Engine& e, plat::Object& parent, std::string name, PanelType type) {
    plat::UiRect& own = rect(e, parent, std::move(name), {}, kScreen);
    plat::Object& o = own.object();
    plat::Image& dim = image(e, o, "Background", {}, kScreen, "");
    dim.set_color({0, 0, 0, 0});
    plat::UiRect& body = rect(e, o, "Body", {}, {900, 1300});
    // The card the panel's parts sit on; first, so that it is drawn beneath them.
    image(e, body.object(), "PanelCard", {}, {900, 1300}, "PanelCard").raycast_target = false;
    // The panel hides itself when created, so it is added after its parts.
    auto& p = o.add<PanelManager>();
    p.panelType = type;
    p.blackFadedBg = plat::Ref<plat::Image>(&dim);
    // body_of reads this reference, so it works only on a panel whose body has been set.
    p.mainPanelParent = plat::Ref<plat::UiRect>(&body);
    return p;
}

plat::Object& body_of(PanelManager& p) { return p.mainPanelParent->object(); }

}  // namespace content::ui
