// The rig's set-up: finding its parts by name, claiming the rig, the first frame,
// and the authoring tool's operations.
#include "gameplay/CameraManager.h"

#include "framework/AddOns/Debugger.h"
#include "platform/scene/engine.h"

using AddOns::Debugger;

namespace {

// An absent child, or one without a free-look camera, gives an empty reference, not an error.
plat::Ref<plat::FreeLookCamera> FreeLookOn(plat::Object& rig, const char* child) {
    plat::Object* o = rig.find(child);
    return plat::Ref<plat::FreeLookCamera>(o ? o->get<plat::FreeLookCamera>() : nullptr);
}

}  // namespace

CameraViewRig& CameraViewRig::InCharge() { return CameraManager::Rig(); }

// The order matters. Validation has to claim the rig and find the control point first, because
// Initiate asks the rig in charge for it. The second transition camera then takes the first one's
// settings, and needs its own Initiate because copying changes only the holder, not the camera
// behind it.
void CameraManager::on_create() {
    OnReferencesValidation();
    _transitionCam2.CopyAngleProperties(transitionCam);
    _transitionCam2.Initiate();
}

// Whether there is a player to follow is read here, once the scene has set its references. Showing
// the forward view changes nothing if validation has already made it live.
void CameraManager::on_first_frame() {
    _followPlayer = true;
    _canFollowPlayer = static_cast<bool>(player);
    _isTransiting = false;
    _returnWithBlend = camSideRotationBlend;
    forwardCam.VisualizeThisCam();
}

void CameraManager::describe(plat::Methods& m) {
    m.method("CheckForNextTransition", &CameraManager::CheckForNextTransition);
    m.method("OnTransitionCompletion", &CameraManager::OnTransitionCompletion);
    m.method("OnDimensionalCamReached", &CameraManager::OnDimensionalCamReached);
}

// The order is fixed: OnReferencesValidation pairs this list by index with its list of view types,
// so a holder moved or added here must be moved or added there too.
std::vector<CineMachineFreeLookerHolder*> CameraManager::Holders() {
    return {&forwardCam,    &rightCam,     &leftCam,       &forwardFocusCam,
            &rightFocusCam, &leftFocusCam, &transitionCam, &_transitionCam2};
}

void CameraManager::OnReferencesValidation() {
    // The two side focus views keep a camera that was set by hand.
    for (CineMachineFreeLookerHolder* h :
         {&forwardCam, &rightCam, &leftCam, &forwardFocusCam, &transitionCam, &_transitionCam2})
        h->cineMachineFreeLooker.reset();
    mainCamera.reset();
    cameraControllerPoint.reset();
    _brainMainCam.reset();

    plat::Object& rig = object();
    const std::pair<CineMachineFreeLookerHolder*, const char*> parts[] = {
        {&forwardCam, "Forward_Camera"},
        {&rightCam, "Right_Camera"},
        {&leftCam, "Left_Camera"},
        {&forwardFocusCam, "ForwardFocus_Camera"},
        {&rightFocusCam, "RightFocus_Camera"},
        {&leftFocusCam, "LeftFocus_Camera"},
        {&transitionCam, "Transition_Camera-1"},
        {&_transitionCam2, "Transition_Camera-2"},
    };
    // Only empty holders are looked up, which is how a side focus camera set by hand survives
    // while the references cleared above are found afresh.
    for (auto [holder, name] : parts)
        if (!holder->cineMachineFreeLooker) holder->cineMachineFreeLooker = FreeLookOn(rig, name);
    // The first child that yields a camera wins, and likewise for the brain. The two searches are
    // independent, so they may end at different children.
    for (plat::Object* child : rig.children()) {
        if (!mainCamera) mainCamera = plat::Ref<plat::Camera>(child->get_in_children<plat::Camera>(true));
        if (!_brainMainCam)
            _brainMainCam = plat::Ref<plat::CameraBrain>(child->get_in_children<plat::CameraBrain>(true));
    }
    cameraControllerPoint = plat::Ref<plat::Object>(rig.find("CameraControlPoint"));

    // A rig that is already in charge keeps its place. The claim has to come before the Initiate
    // calls below, since each view reaches its control point through the rig in charge.
    if (!instance.get()) instance = plat::Ref<CameraManager>(this);

    // Matched by position with Holders(): index 0 is the forward view, and indices 6 and 7 are the
    // two transition cameras, which share one type.
    const CameraViewType types[] = {CameraViewType::Forward,      CameraViewType::Right,      CameraViewType::Left,
                                    CameraViewType::ForwardFocus, CameraViewType::RightFocus, CameraViewType::LeftFocus,
                                    CameraViewType::Transition,   CameraViewType::Transition};
    auto holders = Holders();
    for (std::size_t i = 0; i < holders.size(); ++i) holders[i]->cameraViewType = types[i];
    // Each holder needs its camera by now, as Initiate writes the settings straight into it.
    for (CineMachineFreeLookerHolder* h : holders) h->Initiate();
    VisualizeCameraHolder(forwardCam);

    for (plat::Object* child : rig.children()) child->set_tag("CameraManagement");
    // This follows the loop because the main camera may sit on one of the children just tagged,
    // and would otherwise lose its main-camera tag.
    if (mainCamera) mainCamera->object().set_tag(plat::Camera::kMainCameraTag);
    _childrenHiddenInHierarchy = true;
}

// All eight holders are lowered before one is raised, so a single view of the rig holds the live
// priority. Going from forward to right, every camera drops to 10 and then the right one rises to
// 15. The early return spares a view that is already live from being lowered and raised again.
void CameraManager::VisualizeCameraHolder(CineMachineFreeLookerHolder& holder) {
    if (holder.isLive) return;
    for (CineMachineFreeLookerHolder* h : Holders()) h->GoLive(false);
    holder.GoLive(true);
}

// Takes charge even when another rig holds the place, unlike validation, which claims only an
// empty one. The parts are searched for again only if the main camera is gone.
void CameraManager::CheckReferenceValidation() {
    instance = plat::Ref<CameraManager>(this);
    if (!mainCamera) OnReferencesValidation();
}

void CameraManager::OnAddedOrReset() {
    int managers = 0;
    // This component is in the count too, so one is the normal result and two means the object
    // already had a manager. In that case the newcomer removes itself and the earlier one stays.
    for (auto& c : object().components())
        if (c->alive() && dynamic_cast<CameraManager*>(c.get())) ++managers;
    if (managers <= 1) return;
    Debugger::LogWarning(object().name() + " already has a camera manager");
    engine().destroy(*this);
}

void CameraManager::AssignPlayer() {
    plat::Object* found = engine().find_with_tag("Player");
    if (!found) {
        Debugger::LogInfo("No Object Found with Tag:Player");
        return;
    }
    player = plat::Ref<plat::Object>(found);
    // Validation clears and finds the control point again, so it must run before the point is
    // moved to the player. It leaves the player reference alone.
    OnReferencesValidation();
    Debugger::LogInfo(found->name() + " has been assigned as the player to follow");
    cameraControllerPoint->set_position(found->position());
}

// The control point stays where it last was. FollowPlayer tests the reference every frame, so
// following ends with the reset.
void CameraManager::UnassignPlayer() {
    if (!player) {
        Debugger::LogError("user shouldn't land here");
        return;
    }
    Debugger::LogWarning(player->name() + " has been unassigned as the player to follow");
    player.reset();
}

// These take the holder by value, as they always have: the copy gets the
// settings and is dropped. Nothing calls them.
void CameraManager::CopyForwardCamProperties(CineMachineFreeLookerHolder holder) {
    holder.CopyAngleProperties(forwardCam);
}
void CameraManager::CopyRightCamProperties(CineMachineFreeLookerHolder holder) { holder.CopyAngleProperties(rightCam); }
void CameraManager::CopyLeftCamProperties(CineMachineFreeLookerHolder holder) { holder.CopyAngleProperties(leftCam); }
