#pragma once
// The whole game at a chosen level, played the way a player meets it: the
// heroine is put a few steps before a placed gate in its lane and runs through
// it, or runs across the finish line into the ending.
#include <algorithm>
#include <string>
#include <vector>

#include "gameplay/CharacterHandler.h"
#include "platform/input/drag_steer.h"
#include "tests/gameplay/run_fixture.h"

namespace runtest {

class WalkGame : public RunGame {
protected:
    // The next placed obstacle named `name` ahead of the heroine.
    ObstacleHandler& Gate(ObstacleName name) {
        ObstacleHandler* next = nullptr;
        const float z = Heroine().position().z;
        for (Object* o : h.engine().find_all_with_tag("Obstacle")) {
            auto* handler = o->get<ObstacleHandler>();
            if (!handler || handler->obstacleName != name || o->position().z <= z) continue;
            if (!next || o->position().z < next->object().position().z) next = handler;
        }
        if (!next) throw std::runtime_error("no gate " + std::string(plat::name_of(name)) + " ahead");
        return *next;
    }

    // She runs through `gate` from a few steps before it, in its lane.
    void WalkInto(ObstacleHandler& gate) {
        if (!Runner().isMoving) Start();
        const Vec3 at = gate.object().position();
        Heroine().set_position({at.x, Heroine().position().y, at.z - 2.5f});
        h.drag_to_x(*Heroine().get<plat::DragSteer>(), at.x);
        ASSERT_TRUE(h.run_until([&] { return Heroine().position().z > at.z + 1.0f; }, 600));
    }
    void WalkInto(ObstacleName name) { WalkInto(Gate(name)); }

    // The Maternity level's honeymoon, run from just before its bed; after it the
    // pregnant heroine runs on.
    void ThroughHoneymoon() {
        Start();
        Heroine().set_position({0, Heroine().position().y, Gate(ObstacleName::HoneymoonBed).object().position().z - 8});
        ASSERT_TRUE(h.run_until([&] { return Runner().hasHoneymoon; }, 600));
        ASSERT_TRUE(h.run_until([&] { return !Runner().hasHoneymoon; }, 3000));
    }

    // She runs across the finish line from a few steps before it.
    void CrossFinish() {
        if (!Runner().isMoving) Start();
        const float z = FinishLine()->position().z;
        Heroine().set_position({0, Heroine().position().y, z - 1.5f});
        h.drag_to_x(*Heroine().get<plat::DragSteer>(), 0);
        ASSERT_TRUE(h.run_until([&] { return Detection().finishHandled(); }, 600));
    }

    // The dressing handler of type H on the shown models, if any.
    template <class H>
    H& Dresser() {
        H* handler = Heroine().get_in_children<H>();
        if (!handler) throw std::runtime_error("no shown model carries that handler");
        return *handler;
    }
    // Every piece a handler can show: its start garment (the one shown now,
    // read before any gate) and its table's.
    static std::vector<plat::Ref<Object>> Pieces(const CharacterHandler& handler) {
        std::vector<plat::Ref<Object>> out;
        if (handler.currentObj) out.push_back(handler.currentObj);
        for (const auto& row : handler._stuff)
            if (std::find(out.begin(), out.end(), row.Obj) == out.end()) out.push_back(row.Obj);
        return out;
    }
    // The names of the pieces shown, joined by " + "; "" when none is.
    static std::string Shown(const std::vector<plat::Ref<Object>>& pieces) {
        std::string out;
        for (const auto& p : pieces)
            if (p && p->active_self()) out += (out.empty() ? "" : " + ") + p->name();
        return out;
    }
};

}  // namespace runtest
