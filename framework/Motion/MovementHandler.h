#pragma once
// The item-motion service: flies scene objects to a point along a raised
// quadratic Bezier arc or a straight eased line, each move with its own duration,
// delay and completion action, the end point optionally following a stack holder
// on the ground plane. Every frame one parallel-for job steps all moves; the main
// thread then places the objects and runs the actions of the moves that ended.
//
// Moves are queued through Extensions::BezierMove, LinearMove and
// VerticalCurveMovement. The service is a plain scene component and dies with
// the scene: queued moves die with it, without their actions.
#include <functional>
#include <vector>

#include "framework/Motion/ItemObj.h"
#include "platform/core/curve.h"
#include "platform/core/process.h"
#include "platform/core/ref.h"
#include "platform/jobs/flat_list.h"
#include "platform/scene/object.h"

class MovementHandler : public plat::Component {
public:
    using Action = std::function<void()>;

    // The service; the last one created takes over.
    static plat::Ref<MovementHandler> Instance() { return s_Instance.get(); }

    float deltaTime = 0;                                          // this frame's game-time delta, read by the step job
    float wobbleSpeed = 1;                                        // authored tuning that nothing reads yet
    plat::Curve moveTimeCurve = plat::Curve::linear(0, 0, 1, 1);  // easing of straight moves
    plat::Curve itemsSwingStopCurve = plat::Curve::linear(0, 1, 1, 0);  // decay of a stack's swing-out
    // Moves per batch of the step job. One move is a handful of multiplications,
    // so batches of one would spend the frame handing out work; the results are
    // the same for any size.
    int stepBatchSize = 256;

    // Queues a move to `toPosition`, replacing (and completing at once) any move
    // of the same object queued this way. `height` raises the arc's control point;
    // `linearMove` takes the straight line eased by moveTimeCurve instead.
    void CallBezierMove(plat::Ref<plat::Object> objectTrans, plat::Vec3 toPosition, plat::Ref<plat::Object> stackHolder,
                        float time, float delay, Action onComplete, bool localMove, float height, bool linearMove);
    // Queues an arc whose control point is (start + end) × invertedPeak, pushed
    // sideways by `scatter`. Earlier moves of the object stay queued. Its end
    // point follows this service's own object on x and z.
    void VerticalCurveMovement(plat::Ref<plat::Object> objectTrans, plat::Vec3 toPosition, float invertedPeak,
                               float time, float delay, Action onComplete, bool localMove, float scatter);

    // What the main thread reads: one record per queued move, in queue order.
    const std::vector<ItemObj>& itemObjs() const { return itemObjs_; }
    std::size_t MoveCount() const { return itemObjs_.size(); }

    void on_create() override;
    void on_frame() override;
    void on_destroy() override;

    // The frame's work, apart from reading the clock: the stack-holder refresh, the
    // step job and the placement. Benchmarks drive it directly.
    void StepMoves(float dt);

private:
    void Enqueue(plat::Ref<plat::Object> objectTrans, ItemObj item, plat::Ref<plat::Object> stackHolder,
                 Action onComplete);
    void RemoveAt(std::size_t index);
    void FollowStackHolders();
    void RunStepJob();
    void PlaceAndComplete();

    static inline plat::ProcessStatic<plat::Ref<MovementHandler>> s_Instance{};

    // Five lists, one index per move in all of them.
    std::vector<ItemObj> itemObjs_;
    std::vector<plat::Ref<plat::Object>> _objectTransforms;
    plat::FlatList<ItemObj> _itemsNativeList;
    std::vector<Action> _onCompleteActions;
    std::vector<plat::Ref<plat::Object>> _stackHolder;
};
