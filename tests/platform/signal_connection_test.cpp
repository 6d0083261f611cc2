// Scoped subscriptions: a Connection ends its own subscriber, whoever of the
// two (the signal or the subscriber's list) goes first.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/signal.h"
#include "platform/scene/engine.h"
#include "platform/testing/harness.h"
#include "tests/support/scene_fixture.h"

namespace {

// Records what each subscriber hears, so that the tests can tell from the order and number of
// entries which subscription has ended. The tests subscribe through a Signal, end a Connection or
// a Connections list in some way, then emit again and compare. They also cover the lifetimes
// around this: a signal that dies first, a copied signal, and a component that is disabled or
// destroyed. The listener does not own the vector it writes to, so the vector must outlive it.
struct Listener {
    std::vector<std::string>* heard;
    std::string name;
    void Hear(int v) { heard->push_back(name + std::to_string(v)); }
};

TEST(SignalConnection, EachWayOfEndingTakesOutOnlyItsOwnSubscriber) {
    // The same (object, method) twice: a connection must not take the other one.
    enum class End { Disconnect, ClearList, DestroyList, Reassign };
    for (End end : {End::Disconnect, End::ClearList, End::DestroyList, End::Reassign}) {
        SCOPED_TRACE(static_cast<int>(end));
        std::vector<std::string> heard;
        Listener a{&heard, "a"};
        plat::Signal<int> signal;
        // Added without a connection, so it stays throughout and gives the first "a" entry of both
        // emissions.
        signal.add(&a, &Listener::Hear);
        // Held by pointer so that one case can destroy the list while the signal lives on.
        auto list = std::make_unique<plat::Connections>();
        plat::Connection own = signal.connect(&a, &Listener::Hear);
        *list += signal.connect([&](int v) { heard.push_back("f" + std::to_string(v)); });
        signal(1);
        switch (end) {
            case End::Disconnect: own.disconnect(); break;
            case End::ClearList: list->clear(); break;
            case End::DestroyList: list.reset(); break;
            // Assigning over a live connection ends the subscription it held.
            case End::Reassign: own = plat::Connection(); break;
        }
        signal(2);
        // Ending own leaves a2 and f2; ending the list takes out the lambda instead and leaves a2
        // and a2.
        const bool ownEnded = end == End::Disconnect || end == End::Reassign;
        const std::vector<std::string> second =
            ownEnded ? std::vector<std::string>{"a2", "f2"} : std::vector<std::string>{"a2", "a2"};
        // The first emission made three entries, so the second one starts at index 3.
        EXPECT_EQ(std::vector<std::string>(heard.begin() + 3, heard.end()), second);
        EXPECT_EQ(std::vector<std::string>(heard.begin(), heard.begin() + 3),
                  (std::vector<std::string>{"a1", "a1", "f1"}));
        EXPECT_EQ(own.connected(), !ownEnded);
    }
}

TEST(SignalConnection, OutlivingItsSignalIsHarmlessAndAMovedConnectionEndsOnce) {
    int calls = 0;
    // Declared outside the block so that it outlives the signal.
    plat::Connection kept;
    {
        plat::Signal<> signal;
        plat::Connection first = signal.connect([&] { ++calls; });
        kept = std::move(first);
        EXPECT_FALSE(first.connected());
        first.disconnect();  // the moved-from one owns nothing
        signal();
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(kept.connected());
    }
    EXPECT_FALSE(kept.connected());
    kept.disconnect();  // the signal is gone: nothing to take out
}

TEST(SignalConnection, ACopyOfTheSignalIsNotEndedByTheOriginalsConnections) {
    int calls = 0;
    plat::Signal<> signal;
    plat::Connection c = signal.connect([&] { ++calls; });
    plat::Signal<> copy = signal;
    c.disconnect();
    signal();
    copy();
    // The one call comes from the copy, which kept its own subscriber when the original lost its.
    EXPECT_EQ(calls, 1);
}

// A component that listens while enabled, through its list.
class Ear : public plat::Component {
public:
    plat::Signal<int>* source = nullptr;
    std::vector<int> heard;
    void on_enable() override { listening_ += source->connect(this, &Ear::Hear); }
    // Without this, each enable would add another subscription and the component would hear a
    // value several times.
    void on_disable() override { listening_.clear(); }
    void Hear(int v) { heard.push_back(v); }

private:
    plat::Connections listening_;
};

TEST(SignalConnection, AComponentHearsWhileEnabledOnlyAndOnceAfterEveryReenable) {
    plat::Signal<int> source;
    plat::Ref<Ear> ear;
    plat::testing::Harness h(testsupport::scene_of([&](plat::Engine& e) {
        auto& c = e.create_object("ear").add<Ear>();
        // on_enable dereferences source, which starts as null, so it must be set before the
        // component is enabled.
        c.source = &source;
        ear = plat::Ref<Ear>(&c);
    }));
    h.boot();
    source(1);
    ear->set_enabled(false);
    source(2);
    ear->set_enabled(true);
    ear->set_enabled(false);
    ear->set_enabled(true);
    source(3);
    // 2 was sent while disabled and is missed; 3 arrives once despite two re-enables.
    EXPECT_EQ(ear->heard, (std::vector<int>{1, 3}));
    h.engine().destroy(ear->object());
    source(4);  // the destroyed listener is gone from the signal
    // No step runs after the destroy, so the subscription has to end within that call.
    EXPECT_EQ(source.size(), 0u);
}

}  // namespace
