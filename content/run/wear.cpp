#include "content/run/wear.h"

namespace content::run {

using plat::Vec3;

float figure_height(const plat::Object& model) {
    const plat::Object* body = model.find("Body");
    const Visual* v = body ? body->get<Visual>() : nullptr;
    // A model without a Body, or whose Body has no Visual, counts as 1.7 tall.
    return v ? v->size.y : 1.7f;
}

plat::Object& wear(plat::Engine& e, plat::Object& parent, const std::string& title,
                   looks::LookParts (*look)(const void*), const void* arg, bool shown, float height) {
    const float h = height > 0 ? height : figure_height(parent);
    // On the body, wherever the model carries it (the baby rides in her mother's arms).
    const plat::Object* body = parent.find("Body");
    const Vec3 at = body && body->parent() == &parent ? body->local_position() : Vec3{};
    plat::Object& o = parts::dressed(e, parent, title, looks::named_look(title, look, arg), at, shown);
    o.get<Visual>()->size = {h, h, h};
    return o;
}

}  // namespace content::run
