/*
 * Resolves a stage to its live ending through one constant table. Each row pairs a LevelType with
 * two lookups for the same ending class, one that may give null and one that insists on an
 * instance. Find uses the first, For and Current the second.
 */
#include "gameplay/StageEndings.h"

#include "gameplay/Level01Ending.h"
#include "gameplay/Level02Ending.h"
#include "gameplay/Level03Ending.h"
#include "gameplay/Level04Ending.h"
#include "gameplay/Level05Ending.h"
#include "gameplay/Level06Ending.h"
#include "gameplay/Level07Ending.h"
#include "gameplay/Level08Ending.h"
#include "levelgen/LevelManagement.h"

namespace StageEndings {

namespace {

using KZ::Hypercasual::LevelGenerator::LevelType;

template <class E>
StageEnding* Live() {
    return E::Instance().get();
}
template <class E>
StageEnding* Required() {
    return &E::Instance().checked();
}

// The row holds functions, not endings, because the table outlives the scenes: the instance is
// looked up afresh on each call.
struct Row {
    LevelType stage;
    StageEnding* (*find)();
    StageEnding* (*require)();
};

template <class E>
constexpr Row RowOf(LevelType stage) {
    return {stage, &Live<E>, &Required<E>};
}

const Row kEndings[] = {
    RowOf<Level01Ending>(LevelType::Dating),    RowOf<Level02Ending>(LevelType::Wedding),
    RowOf<Level03Ending>(LevelType::Maternity), RowOf<Level04Ending>(LevelType::Baby),
    RowOf<Level05Ending>(LevelType::Toddler),   RowOf<Level06Ending>(LevelType::Kid),
    RowOf<Level07Ending>(LevelType::EarlyTeen), RowOf<Level08Ending>(LevelType::Adult),
};

// Null for a stage without a row, which For and Find pass on without asking any ending.
const Row* RowFor(LevelType stage) {
    for (const Row& row : kEndings)
        if (row.stage == stage) return &row;
    return nullptr;
}

}  // namespace

StageEnding* For(LevelType stage) {
    const Row* row = RowFor(stage);
    return row ? row->require() : nullptr;
}

StageEnding* Find(LevelType stage) {
    const Row* row = RowFor(stage);
    return row ? row->find() : nullptr;
}

StageEnding* Current() { return For(KZ::Hypercasual::LevelGenerator::LevelManagement::CurrentLevelType()); }

}  // namespace StageEndings
