/*
 * Builds template pieces on top of node, which creates the object under its parent; the other
 * helpers then add a look, a collider or children. Each returns the new object, so a caller can
 * nest more under it.
 */
#include "content/templates/parts.h"

#include "platform/physics/collider.h"

namespace content::parts {

plat::Object& node(plat::Engine& e, plat::Object& parent, std::string name, plat::Vec3 local, bool active) {
    plat::Object& o = e.create_object(std::move(name), &parent);
    o.set_local_position(local);
    // The layer is read from the parent at this moment, so builders set a root's layer before
    // adding children.
    o.set_layer(parent.layer());
    if (!active) o.set_active(false);
    return o;
}

plat::Object& shape(plat::Engine& e, plat::Object& parent, std::string name, Shape s, plat::Vec3 size, plat::Color c,
                    plat::Vec3 local, bool active) {
    plat::Object& o = node(e, parent, std::move(name), local, active);
    o.add<Visual>(s, size, c);
    return o;
}

plat::Object& label(plat::Engine& e, plat::Object& parent, std::string text, Verdict v, plat::Vec3 local) {
    // sign_of searches for exactly this name.
    plat::Object& o = node(e, parent, "Label", local);
    const plat::Color c = v == Verdict::Good ? palette::good : v == Verdict::Bad ? palette::bad : plat::Color::white();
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

plat::Object& figure(plat::Engine& e, plat::Object& parent, std::string name, plat::Color c, plat::Vec3 local,
                     float height, bool active) {
    plat::Object& o = node(e, parent, std::move(name), local, active);
    // Raised by half its height so the feet rest on the pivot: a 1.8 figure has its body centred
    // at 0.9.
    shape(e, o, "Body", Shape::Capsule, {0.5f, height, 0.5f}, c, {0, height / 2, 0});
    return o;
}

plat::Object& trio(plat::Engine& e, plat::Object& parent, std::string name, plat::Vec3 local, float spacing) {
    plat::Object& set = node(e, parent, std::move(name), local);
    static constexpr const char* kBands[] = {"Bad", "Average", "Good"};
    // With spacing 1.2 the bands stand at x -1.2, 0 and 1.2, all hidden.
    for (int b = 0; b < 3; ++b) node(e, set, kBands[b], {(b - 1) * spacing, 0, 0}, false);
    return set;
}

}  // namespace content::parts
