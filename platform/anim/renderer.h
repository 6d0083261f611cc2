#pragma once
// What draws a model: a mesh renderer, or a skinned mesh with blend shapes. Headless
// runs keep only their settings; a window back end reads them to draw.
#include <vector>

#include "platform/scene/object.h"

namespace plat {

enum class ShadowCasting { Off, On, TwoSided, ShadowsOnly };
enum class RendererKind { Mesh, Skinned };

class Renderer : public Component {
public:
    explicit Renderer(RendererKind kind) : kind_(kind) {}
    RendererKind kind() const { return kind_; }
    ShadowCasting shadow_casting() const { return shadows_; }
    void set_shadow_casting(ShadowCasting s) { shadows_ = s; }

private:
    RendererKind kind_;
    ShadowCasting shadows_ = ShadowCasting::On;
};

class MeshRenderer : public Renderer {
public:
    MeshRenderer() : Renderer(RendererKind::Mesh) {}
};

// Blend shape weights run from 0 to 100; writes outside are clamped. An index
// the mesh does not have raises ArgumentOutOfRange.
class SkinnedMesh : public Renderer {
public:
    explicit SkinnedMesh(int blend_shape_count = 0);
    int blend_shape_count() const { return static_cast<int>(weights_.size()); }
    float blend_shape_weight(int index) const;
    void set_blend_shape_weight(int index, float weight);

private:
    std::vector<float> weights_;
};

}  // namespace plat
