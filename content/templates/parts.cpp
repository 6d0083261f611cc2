/*
 * Builds the small objects that templates are put together from, each created under a parent and
 * placed in its local space. Everything goes through node, which sets position, layer and active
 * state; dressed adds a Visual to that, and set_piece and figure build on dressed. Looks are asked
 * for by name, so the name strings decide which objects share one.
 */
#include "content/templates/parts.h"

#include "platform/physics/collider.h"

namespace content::parts {

plat::Object& node(plat::Engine& e, plat::Object& parent, std::string name, plat::Vec3 local, bool active) {
    plat::Object& o = e.create_object(std::move(name), &parent);
    o.set_local_position(local);
    // The parent's layer is read once, at creation, so a root needs its layer set before its
    // children are added.
    o.set_layer(parent.layer());
    if (!active) o.set_active(false);
    return o;
}

plat::Object& dressed(plat::Engine& e, plat::Object& parent, std::string name, const looks::LookRef& look,
                      plat::Vec3 local, bool active) {
    plat::Object& o = node(e, parent, std::move(name), local, active);
    o.add<Visual>(look);
    return o;
}

plat::Object& label(plat::Engine& e, plat::Object& parent, std::string text, Verdict v, plat::Vec3 local) {
    plat::Object& o = node(e, parent, "Label", local);
    // A neutral sign takes the light panel colour, not palette::neutral.
    const plat::Color c = v == Verdict::Good  ? palette::good
                          : v == Verdict::Bad ? palette::bad
                                              : looks::colours::panel_light;
    o.add<Visual>(Shape::Marker, plat::Vec3{2.8f, 0.6f, 0.05f}, c, std::move(text), v);
    return o;
}

plat::Object& trigger(plat::Engine& e, plat::Object& parent, plat::Vec3 size, plat::Vec3 local, std::string name,
                      std::string tag) {
    plat::Object& o = node(e, parent, std::move(name), local);
    o.set_local_scale(size);
    if (!tag.empty()) o.set_tag(std::move(tag));
    o.add<plat::BoxCollider>().set_trigger(true);
    return o;
}

looks::LookRef person_look(looks::Person who, int variant) {
    // Outfits repeat after four: variant 4 gets the same name as variant 0, so the fifth figure of
    // a row shares the first one's look.
    return looks::named_look("Person " + std::to_string(static_cast<int>(who)) + "/" + std::to_string(variant % 4),
                             [who, variant] { return looks::person(who, variant); });
}

float person_height(looks::Person who) {
    switch (looks::build_of(who)) {
        case looks::Build::Toddler: return 0.9f;
        case looks::Build::Baby: return 0.5f;
        case looks::Build::Woman: return 1.7f;
        default: return 1.8f;
    }
}

plat::Object& set_piece(plat::Engine& e, plat::Object& parent, std::string name, looks::Set look, plat::Vec3 local,
                        bool active) {
    return dressed(
        e, parent, std::move(name),
        looks::named_look("Set " + std::to_string(static_cast<int>(look)), [look] { return looks::set_piece(look); }),
        local, active);
}

plat::Object& figure(plat::Engine& e, plat::Object& parent, std::string name, const looks::LookRef& look,
                     plat::Vec3 local, float height, bool active) {
    plat::Object& o = node(e, parent, std::move(name), local, active);
    Visual& body = *dressed(e, o, "Body", look).get<Visual>();
    // Height goes to the body's Visual, not to the object's scale, so the figure's node stays
    // unscaled. At 1.8 the shadow is 0.36 by 0.27.
    body.size = {height, height, height};
    body.shadow = {0.2f * height, 0.15f * height};
    return o;
}

plat::Object& trio(plat::Engine& e, plat::Object& parent, std::string name, plat::Vec3 local, float spacing) {
    plat::Object& set = node(e, parent, std::move(name), local);
    static constexpr const char* kBands[] = {"Bad", "Average", "Good"};
    // With spacing 1.2 the three stand at x -1.2, 0 and 1.2, all hidden.
    for (int b = 0; b < 3; ++b) node(e, set, kBands[b], {(b - 1) * spacing, 0, 0}, false);
    return set;
}

}  // namespace content::parts
