/*
 * Rebuilds both renderer lists from the object's children on every call and switches shadow
 * casting off for each listed renderer, so the lists hold what the latest call found.
 */
#include "gameplay/TurnOffShadows.h"

void TurnOffShadows::TurnOffShadow() {
    meshes.clear();
    for (plat::MeshRenderer* r : object().get_all_in_children<plat::MeshRenderer>()) {
        meshes.emplace_back(r);
        r->set_shadow_casting(plat::ShadowCasting::Off);
    }
    SkinnedMeshRenderers.clear();
    for (plat::SkinnedMesh* r : object().get_all_in_children<plat::SkinnedMesh>()) {
        SkinnedMeshRenderers.emplace_back(r);
        r->set_shadow_casting(plat::ShadowCasting::Off);
    }
}
