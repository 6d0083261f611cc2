/*
 * Holds one weight per blend shape in a vector sized once at construction, so its size is the
 * bound both accessors check.
 */
#include "platform/anim/renderer.h"

#include <algorithm>

#include "platform/core/errors.h"

namespace plat {

// A negative count becomes 0 before the cast, which would turn -1 into a huge size.
SkinnedMesh::SkinnedMesh(int blend_shape_count)
    : Renderer(RendererKind::Skinned), weights_(static_cast<std::size_t>(std::max(0, blend_shape_count)), 0.0f) {}

float SkinnedMesh::blend_shape_weight(int index) const {
    if (index < 0 || index >= blend_shape_count()) throw ArgumentOutOfRange("index", index);
    return weights_[static_cast<std::size_t>(index)];
}

void SkinnedMesh::set_blend_shape_weight(int index, float weight) {
    if (index < 0 || index >= blend_shape_count()) throw ArgumentOutOfRange("index", index);
    weights_[static_cast<std::size_t>(index)] = std::clamp(weight, 0.0f, 100.0f);
}

}  // namespace plat
