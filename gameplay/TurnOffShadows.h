#pragma once
// Switches shadow casting off for the renderers of a model that are active when
// it is asked to (from a scene event); renderers shown later keep theirs until
// the next call.
#include <vector>

#include "platform/anim/renderer.h"
#include "platform/scene/object.h"

class TurnOffShadows : public plat::Component {
public:
    std::vector<plat::Ref<plat::MeshRenderer>> meshes;
    std::vector<plat::Ref<plat::SkinnedMesh>> SkinnedMeshRenderers;

    void describe(plat::Methods& m) override { m.method("TurnOffShadow", &TurnOffShadows::TurnOffShadow); }

    void TurnOffShadow();
};
