/*
 * Builds the interface's widgets in layers, each builder resting on a simpler one. Every widget
 * starts as a child object carrying a rectangle; text and image add their component to that
 * object, and a button goes onto its image's object. Captions, icons and panel parts are then
 * children of those objects. Since creation order is drawing order, siblings made later cover
 * earlier ones.
 */
#include "content/ui/widgets.h"

#include <variant>

#include "content/ui/sprites.h"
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

plat::Text& text(plat::Engine& e, plat::Object& parent, std::string name, plat::Vec2 at, std::string initial,
                 float size) {
    // The box is 400 wide whatever the text and twice the font size high, so the default size 36
    // gives 400 by 72.
    plat::Text& t = rect(e, parent, std::move(name), at, {400, size * 2}).object().add<plat::Text>(std::move(initial));
    t.font_size = size;
    return t;
}

plat::Image& image(plat::Engine& e, plat::Object& parent, std::string name, plat::Vec2 at, plat::Vec2 size,
                   std::string sprite) {
    return rect(e, parent, std::move(name), at, size).object().add<plat::Image>(std::move(sprite));
}

plat::Button& button(plat::Engine& e, plat::Object& parent, std::string name, plat::Vec2 at, plat::Vec2 size,
                     plat::Component& target, std::string method, plat::MethodArg arg, std::string face_sprite) {
    // The name is copied and the button shares the face's object, so captions and icons hang
    // directly under the image.
    plat::Image& face = image(e, parent, name, at, size, std::move(face_sprite));
    auto& b = face.object().add<plat::Button>();
    // Only an argument left out takes the first branch; a zero, such as the health card's number,
    // is still passed to the method.
    if (std::holds_alternative<std::monostate>(arg))
        b.on_click.bind(target, std::move(method));
    else
        b.on_click.bind(target, std::move(method), std::move(arg));
    return b;
}

plat::Text& caption(plat::Engine& e, plat::Button& b, std::string label, plat::Vec2 offset, float size) {
    plat::Text& t = text(e, b.object(), "Label", offset, std::move(label), size);
    // The label lies over the face, so it must let presses through to the button.
    t.raycast_target = false;
    return t;
}

plat::Image& button_icon(plat::Engine& e, plat::Button& b, std::string name, std::string sprite, plat::Vec2 offset,
                         float side) {
    plat::Image& icon = image(e, b.object(), std::move(name), offset, {side, side}, std::move(sprite));
    icon.raycast_target = false;
    return icon;
}

plat::Text& cash_counter(plat::Engine& e, plat::Object& parent, std::string icon, std::string counter) {
    // Made first to lie behind coin and number. Its centre is x 365 + 65 = 430, so it spans 330 to
    // 530, inside the half-width of 540.
    image(e, parent, counter + "Pill", kCoinAt + plat::Vec2{65, 0}, {200, 76}, sprites::Pill).raycast_target = false;
    image(e, parent, std::move(icon), kCoinAt, {64, 64}, sprites::Coin).raycast_target = false;
    return text(e, parent, std::move(counter), kCoinAt + plat::Vec2{100, 0}, {}, 36);
}

PanelManager& panel(plat::Engine& e, plat::Object& parent, std::string name, PanelType type, std::string card) {
    plat::UiRect& own = rect(e, parent, std::move(name), {}, kScreen);
    plat::Object& o = own.object();
    plat::Image& dim = image(e, o, "Background", {}, kScreen, "");
    // Starts fully transparent.
    dim.set_color({0, 0, 0, 0});
    plat::UiRect& body = rect(e, o, "Body", {}, {900, 1300});
    // The card the panel's parts sit on; first, so that it is drawn beneath them.
    image(e, body.object(), "PanelCard", {}, {900, 1300}, std::move(card)).raycast_target = false;
    // The panel hides itself when created, so it is added after its parts.
    auto& p = o.add<PanelManager>();
    // These fields are filled only after add returns, so nothing the manager does while being
    // added can rely on them.
    p.panelType = type;
    p.blackFadedBg = plat::Ref<plat::Image>(&dim);
    p.mainPanelParent = plat::Ref<plat::UiRect>(&body);
    return p;
}

// Expects a manager made by panel(), which sets mainPanelParent. Parts added here later are drawn
// over PanelCard.
plat::Object& body_of(PanelManager& p) { return p.mainPanelParent->object(); }

}  // namespace content::ui
