#include "framework/Motion/MovementHandler.h"

#include "platform/jobs/jobs.h"
#include "platform/scene/engine.h"

namespace {

plat::Vec3 PositionOf(const plat::Object& o, bool local) { return local ? o.local_position() : o.position(); }

void Place(plat::Object& o, plat::Vec3 p, bool local) {
    if (local)
        o.set_local_position(p);
    else
        o.set_position(p);
}

}  // namespace

void MovementHandler::on_create() {
    s_Instance = plat::Ref<MovementHandler>(this);
    _itemsNativeList.allocate(0);
    // Vertical curve moves end on this object's x and z.
    object().set_position(plat::Vec3::zero());
}

void MovementHandler::on_destroy() { _itemsNativeList.release(); }

void MovementHandler::on_frame() { StepMoves(static_cast<float>(engine().time().delta())); }

void MovementHandler::CallBezierMove(plat::Ref<plat::Object> objectTrans, plat::Vec3 toPosition,
                                     plat::Ref<plat::Object> stackHolder, float time, float delay, Action onComplete,
                                     bool localMove, float height, bool linearMove) {
    // A new move of an object replaces its old one, which counts as done where it stands.
    for (std::size_t i = 0; i < _objectTransforms.size();) {
        if (!(_objectTransforms[i] == objectTrans)) {
            ++i;
            continue;
        }
        Action done = std::move(_onCompleteActions[i]);
        RemoveAt(i);
        if (done) engine().guarded("item move completion", done);
    }
    const plat::Vec3 s = PositionOf(*objectTrans, localMove);
    ItemObj item;
    item.startingPosition = s;
    item.midPoint = (s + toPosition) * 0.5f + plat::Vec3::up() * height;
    item.endingPosition = toPosition;
    item.targetPos = s;
    item.duration = time;
    item.delay = delay;
    item.localMove = localMove;
    item.linearMove = linearMove;
    Enqueue(std::move(objectTrans), item, std::move(stackHolder), std::move(onComplete));
}

void MovementHandler::VerticalCurveMovement(plat::Ref<plat::Object> objectTrans, plat::Vec3 toPosition,
                                            float invertedPeak, float time, float delay, Action onComplete,
                                            bool localMove, float scatter) {
    const plat::Vec3 s = PositionOf(*objectTrans, localMove);
    ItemObj item;
    item.startingPosition = s;
    // The sum is scaled, not halved: an invertedPeak of 0.5 puts the control point midway.
    item.midPoint = (s + toPosition) * invertedPeak + plat::Vec3::right() * scatter;
    item.endingPosition = toPosition;
    item.targetPos = s;
    item.duration = time;
    item.delay = delay;
    item.localMove = localMove;
    Enqueue(std::move(objectTrans), item, plat::Ref<plat::Object>(&object()), std::move(onComplete));
}

void MovementHandler::Enqueue(plat::Ref<plat::Object> objectTrans, ItemObj item, plat::Ref<plat::Object> stackHolder,
                              Action onComplete) {
    itemObjs_.push_back(item);
    _itemsNativeList.add(item);
    _objectTransforms.push_back(std::move(objectTrans));
    _stackHolder.push_back(std::move(stackHolder));
    _onCompleteActions.push_back(std::move(onComplete));
}

void MovementHandler::RemoveAt(std::size_t index) {
    const auto at = static_cast<std::ptrdiff_t>(index);
    itemObjs_.erase(itemObjs_.begin() + at);
    _itemsNativeList.remove_at(index);
    _objectTransforms.erase(_objectTransforms.begin() + at);
    _stackHolder.erase(_stackHolder.begin() + at);
    _onCompleteActions.erase(_onCompleteActions.begin() + at);
}

void MovementHandler::StepMoves(float dt) {
    deltaTime = dt;
    if (itemObjs_.empty()) return;
    FollowStackHolders();
    RunStepJob();
    PlaceAndComplete();
}

void MovementHandler::FollowStackHolders() {
    // Only the ground-plane position follows; a holder that has gone leaves the
    // last one it gave.
    for (std::size_t i = 0; i < _stackHolder.size(); ++i)
        if (const plat::Object* holder = _stackHolder[i].get()) {
            const plat::Vec3 p = holder->position();
            _itemsNativeList[i].endingPosition.x = p.x;
            _itemsNativeList[i].endingPosition.z = p.z;
        }
}

void MovementHandler::RunStepJob() {
    const BezierJob job{_itemsNativeList.view(), itemObjs_, deltaTime, &moveTimeCurve};
    plat::JobHandle handle = engine().service<plat::Jobs>().parallel_for(
        static_cast<int>(itemObjs_.size()), stepBatchSize, [job](int index) { job.Execute(index); });
    handle.complete();
}

void MovementHandler::PlaceAndComplete() {
    // Last to first, so that removing a finished move leaves the indices still to
    // visit alone; an action may queue or replace moves, so the size is checked
    // again on every turn.
    for (std::size_t k = itemObjs_.size(); k-- > 0;) {
        if (k >= itemObjs_.size()) {
            k = itemObjs_.size();
            continue;
        }
        const ItemObj item = itemObjs_[k];
        plat::Object* o = _objectTransforms[k].get();
        if (!o) {
            // Like a tween, a move dies with its object, without its action.
            RemoveAt(k);
            continue;
        }
        if (item._normalizedT < 1) {
            Place(*o, item.targetPos, item.localMove);
            continue;
        }
        Place(*o, item.endingPosition, item.localMove);
        Action done = std::move(_onCompleteActions[k]);
        RemoveAt(k);
        if (done) engine().guarded("item move completion", done);
        if (!alive()) return;
    }
}
