#include "content/run/wear.h"

namespace content::run {

using plat::Vec3;

float figure_height(const plat::Object& model) {
    const plat::Object* body = model.find("Body");
    const Visual* v = body ? body->get<Visual>() : nullptr;
    return v ? v->size.y : 1.7f;
}

plat::Object& wear(plat::Engine& e, plat::Object& parent, const std::string& title, Wear where, plat::Color colour,
                   bool shown, float height) {
    const float h = height > 0 ? height : figure_height(parent);
    struct Fit {
        Shape shape;
        Vec3 size, at;
    };
    const Fit fit = [&]() -> Fit {
        switch (where) {
            case Wear::Dress: return {Shape::Box, {0.6f, 0.42f * h, 0.4f}, {0, 0.58f * h, 0}};
            case Wear::Legs: return {Shape::Capsule, {0.3f, 0.4f * h, 0.3f}, {0, 0.22f * h, 0}};
            case Wear::Shoes: return {Shape::Box, {0.4f, 0.08f, 0.45f}, {0, 0.04f, 0.05f}};
            case Wear::Hair: return {Shape::Sphere, {0.45f, 0.3f, 0.45f}, {0, 0.9f * h, -0.03f}};
            case Wear::Head: return {Shape::Cylinder, {0.36f, 0.12f, 0.36f}, {0, 1.02f * h, 0}};
            case Wear::Hand: return {Shape::Box, {0.15f, 0.35f, 0.15f}, {0.38f, 0.5f * h, 0.2f}};
            case Wear::Aura: return {Shape::Sphere, {0.9f, 1.1f * h, 0.9f}, {0, 0.5f * h, 0}};
            case Wear::Ride: break;
        }
        return {Shape::Box, {0.7f, 0.25f, 1.3f}, {0, 0.12f, 0}};
    }();
    return parts::shape(e, parent, title, fit.shape, fit.size, colour, fit.at, shown);
}

}  // namespace content::run
