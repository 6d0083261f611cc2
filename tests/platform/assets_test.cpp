// The asset loader: data assets by address through decoders, templates, loadable
// template references and asynchronous instantiation, against the frame phases.
#include "platform/assets/assets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/scene/engine.h"
#include "platform/testing/harness.h"
#include "tests/support/hostile_files.h"
#include "tests/support/scene_fixture.h"

namespace {

using plat::AssetRequest;
using plat::AsyncOp;
using plat::AsyncStatus;
using plat::Engine;
using plat::Object;
using plat::Template;
using plat::TemplateRef;
using plat::Vec3;

struct Note {
    std::string text;
};

std::filesystem::path make_temp_root() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "milestones-assets-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot create a temporary asset folder");
    return tmpl;
}

// Every hook of a placed copy, stamped with the frame it ran in and a running sequence.
struct Events {
    std::vector<std::string> lines;
    void add(const std::string& what, Engine& e) { lines.push_back(what + "@" + std::to_string(e.frame_count())); }
};

class Recorder : public plat::Component {
public:
    explicit Recorder(Events& ev) : ev_(ev) {}
    void on_create() override { ev_.add("create", engine()); }
    void on_enable() override { ev_.add("enable", engine()); }
    void on_first_frame() override { ev_.add("first_frame", engine()); }

private:
    Events& ev_;
};

// Awaits whatever the test hands it and notes when it resumed.
class Waiter : public plat::Component {
public:
    explicit Waiter(Events& ev) : ev_(ev) {}
    plat::Routine AwaitLoad(AsyncOp<Note> op) {
        co_await op;
        ev_.add(op.succeeded() ? "resumed:ok" : "resumed:failed", engine());
    }
    plat::Routine AwaitPlacement(AsyncOp<Object> op) {
        // The condition is named first: GCC 12 destroys a capturing lambda written
        // inside the co_await expression twice.
        auto placed = [op] { return op.done(); };
        co_await plat::wait_until(placed);
        ev_.add(op.result() ? "resumed:" + op.result()->name() : "resumed:none", engine());
    }

private:
    Events& ev_;
};

struct AssetsTest : ::testing::Test {
    std::filesystem::path root = make_temp_root();
    Events ev;
    Waiter* waiter = nullptr;
    plat::testing::Harness h{
        testsupport::scene_of([this](Engine& e) { waiter = &e.create_object("waiter").add<Waiter>(ev); }), [this] {
            plat::testing::HarnessOptions o;
            o.asset_root = root;
            return o;
        }()};
    plat::Assets& assets = h.engine().service<plat::Assets>();

    AssetsTest() {
        assets.register_decoder<Note>([](const std::string& text, const std::string& address) {
            if (text.rfind("bad", 0) == 0) throw plat::AssetError(address + ": field text: not a note");
            return std::make_shared<const Note>(Note{text});
        });
        assets.register_template("Assets/T/Box", Template{"Box", [this](Engine& e) -> Object& {
                                                              Object& o = e.create_object("Box");
                                                              o.add<Recorder>(ev);
                                                              return o;
                                                          }});
    }
    ~AssetsTest() override {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    void write(const std::string& address, const std::string& text) {
        auto p = root / address;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    void SetUp() override { h.boot(); }
};

TEST_F(AssetsTest, DataLoadCompletesInTheServicesPhaseOfALaterFrameAndIsTraced) {
    write("Assets/_Data/a.asset", "hello");
    assets.script("Assets/_Data/a.asset", {.latency_frames = 3});
    std::int64_t requested = h.engine().frame_count();
    auto op = assets.load_async<Note>("Assets/_Data/a.asset");
    EXPECT_FALSE(op.done());
    h.steps(2);
    EXPECT_FALSE(op.done());
    h.step(1.0 / 60);
    ASSERT_EQ(op.status(), AsyncStatus::Succeeded);
    EXPECT_EQ(h.engine().frame_count(), requested + 3);
    EXPECT_EQ(op.result()->text, "hello");
    EXPECT_EQ(assets.requests(),
              (std::vector<AssetRequest>{{AssetRequest::Kind::Data, "Assets/_Data/a.asset", requested}}));

    // Loads are kept: a second load and a direct read share the first copy.
    auto again = assets.load_async<Note>("Assets/_Data/a.asset");
    EXPECT_FALSE(again.done());
    h.steps(3);
    EXPECT_EQ(again.result(), op.result());
    EXPECT_EQ(assets.load_now<Note>("Assets/_Data/a.asset"), op.result());
}

TEST_F(AssetsTest, FailedLoadsCompleteAsFailedWithAClearReason) {
    write("Assets/_Data/broken.asset", "bad content");
    write("Assets/_Data/scripted.asset", "fine");
    assets.script("Assets/_Data/scripted.asset", {.fail = true, .failure_text = "disk on fire"});
    struct Case {
        std::string address;
        std::string error;
    } cases[] = {
        {"Assets/_Data/missing.asset", "No asset at address \"Assets/_Data/missing.asset\""},
        {"Assets/_Data/broken.asset", "Assets/_Data/broken.asset: field text: not a note"},
        {"Assets/_Data/scripted.asset", "disk on fire"},
        {"../outside.asset", "Invalid asset address \"../outside.asset\""},
        {"/etc/passwd", "Invalid asset address \"/etc/passwd\""},
        {"Assets/_Data", "No asset at address \"Assets/_Data\": the file " + (root / "Assets/_Data").string() +
                             " is a directory, not a regular file"},
    };
    std::vector<AsyncOp<Note>> ops;
    for (auto& c : cases) ops.push_back(assets.load_async<Note>(c.address));
    h.steps(1);
    for (std::size_t i = 0; i < ops.size(); ++i) {
        SCOPED_TRACE(cases[i].address);
        EXPECT_EQ(ops[i].status(), AsyncStatus::Failed);
        EXPECT_EQ(ops[i].result(), nullptr);
        EXPECT_EQ(ops[i].error(), cases[i].error);
    }
    // A type without a decoder fails the same way rather than throwing.
    struct Unknown {};
    auto none = assets.load_async<Unknown>("Assets/_Data/scripted.asset");
    h.steps(1);
    EXPECT_EQ(none.status(), AsyncStatus::Failed);
    std::string why;
    EXPECT_EQ(assets.load_now<Note>("Assets/_Data/missing.asset", &why), nullptr);
    EXPECT_EQ(why, "No asset at address \"Assets/_Data/missing.asset\"");
    // The loader itself logs nothing: the caller decides.
    EXPECT_TRUE(h.log().texts(plat::LogLevel::Error).empty());
}

TEST_F(AssetsTest, WhatIsNotAnAssetFileWithinItsTypesLimitFailsItsLoadAtOnceWithTheReason) {
    struct Small {};
    assets.register_decoder<Small>([](const std::string&, const std::string&) { return std::make_shared<Small>(); },
                                   64);
    std::filesystem::create_directories(root / "Assets/_Data");
    int n = 0;
    for (const auto& kind : testsupport::hostile_files(64)) {
        SCOPED_TRACE(kind.name);
        const std::string address = "Assets/_Data/thing" + std::to_string(n++) + ".asset";
        kind.make(root / address);
        auto op = assets.load_async<Small>(address);
        h.steps(1);  // a FIFO or /dev/zero behind the address holds nothing up
        EXPECT_EQ(op.status(), AsyncStatus::Failed);
        EXPECT_EQ(op.error().rfind("No asset at address \"" + address + "\": the file ", 0), 0u) << op.error();
        EXPECT_NE(op.error().find(kind.reason), std::string::npos) << op.error();
    }
}

TEST_F(AssetsTest, AnAwaitingRoutineResumesInTheCompletionFrameAndNeverInTheRequestFrame) {
    write("Assets/_Data/a.asset", "hello");
    assets.script("Assets/_Data/a.asset", {.latency_frames = 2});
    auto op = assets.load_async<Note>("Assets/_Data/a.asset");
    std::int64_t f0 = h.engine().frame_count();
    waiter->start_routine(waiter->AwaitLoad(op));
    h.steps(3);
    EXPECT_EQ(ev.lines, (std::vector<std::string>{"resumed:ok@" + std::to_string(f0 + 2)}));

    // Awaiting an operation that is already done still waits for the next frame.
    ev.lines.clear();
    std::int64_t f1 = h.engine().frame_count();
    waiter->start_routine(waiter->AwaitLoad(op));
    EXPECT_TRUE(ev.lines.empty());
    h.steps(1);
    EXPECT_EQ(ev.lines, (std::vector<std::string>{"resumed:ok@" + std::to_string(f1 + 1)}));

    // Failures wake the routine too.
    ev.lines.clear();
    waiter->start_routine(waiter->AwaitLoad(assets.load_async<Note>("Assets/_Data/none.asset")));
    h.steps(1);
    EXPECT_EQ(ev.lines.size(), 1u);
    EXPECT_EQ(ev.lines[0].rfind("resumed:failed", 0), 0u);
}

TEST_F(AssetsTest, TemplateRefHoldsItsLoadFromTheFirstRequestAndCopiesShareIt) {
    TemplateRef ref("Assets/T/Box");
    TemplateRef copy = ref;
    EXPECT_FALSE(ref.holds_load());
    EXPECT_EQ(ref.asset(), nullptr);

    assets.script("Assets/T/Box", {.latency_frames = 2});
    auto first = ref.load_async();
    EXPECT_TRUE(ref.holds_load());
    EXPECT_TRUE(copy.holds_load());
    EXPECT_EQ(ref.asset(), nullptr);  // still loading
    // A synchronous copy of a template still loading is an error, not a crash.
    EXPECT_THROW(ref.instantiate(h.engine(), {}, {}), std::runtime_error);

    auto second = copy.load_async();
    EXPECT_TRUE(second.same_as(first));
    EXPECT_EQ(assets.requested(AssetRequest::Kind::Template), std::vector<std::string>{"Assets/T/Box"});

    h.steps(2);
    ASSERT_TRUE(first.succeeded());
    ASSERT_NE(ref.asset(), nullptr);
    EXPECT_EQ(ref.asset()->name, "Box");
    // A repeated request on a loaded reference is the same, completed operation.
    EXPECT_TRUE(ref.load_async().same_as(first));
    Object& placed = ref.instantiate(h.engine(), Vec3{1, 2, 3}, {});
    EXPECT_EQ(placed.position(), (Vec3{1, 2, 3}));
    EXPECT_EQ(ev.lines.size(), 2u);  // creation and enable ran inside instantiate

    TemplateRef unknown("Assets/T/Nothing");
    auto failed = unknown.load_async();
    h.steps(1);
    EXPECT_EQ(failed.status(), AsyncStatus::Failed);
    EXPECT_EQ(failed.error(), "No template registered at address \"Assets/T/Nothing\"");
    EXPECT_TRUE(unknown.holds_load());
    EXPECT_EQ(unknown.asset(), nullptr);
}

// A template whose load failed is asked for again on the next request, so a
// later level build can still get it once the cause is gone.
TEST_F(AssetsTest, TemplateRefRequestsAFailedTemplateAgain) {
    TemplateRef ref("Assets/T/Box");
    assets.script("Assets/T/Box", {.fail = true});
    auto failed = ref.load_async();
    h.steps(1);
    ASSERT_EQ(failed.status(), AsyncStatus::Failed);
    assets.script("Assets/T/Box", {});
    auto retry = ref.load_async();
    EXPECT_FALSE(retry.same_as(failed));
    h.steps(1);
    EXPECT_TRUE(retry.succeeded());
    EXPECT_NE(ref.asset(), nullptr);
    EXPECT_EQ(assets.requested(AssetRequest::Kind::Template).size(), 2u);
}

TEST_F(AssetsTest, AsyncInstantiationPlacesTheCopyInALaterServicesPhase) {
    TemplateRef ref("Assets/T/Box");
    ref.load_async();
    h.steps(1);
    Object& parent = h.engine().create_object("parent");
    parent.set_position({0, 0, 10});

    std::int64_t f0 = h.engine().frame_count();
    auto op = ref.instantiate_async(Vec3{0, 0.5f, 20}, {}, &parent);
    waiter->start_routine(waiter->AwaitPlacement(op));
    EXPECT_FALSE(op.done());
    EXPECT_TRUE(ev.lines.empty());
    h.steps(2);
    auto at = [](std::int64_t f) { return std::to_string(f); };
    // Creation and enable in the completion frame's services phase, the routine in
    // that frame's routine pass, the copy's first frame in the next frame.
    EXPECT_EQ(ev.lines, (std::vector<std::string>{"create@" + at(f0 + 1), "enable@" + at(f0 + 1),
                                                  "resumed:Box@" + at(f0 + 1), "first_frame@" + at(f0 + 2)}));
    ASSERT_NE(op.result(), nullptr);
    EXPECT_EQ(op.result()->parent(), &parent);
    EXPECT_EQ(op.result()->position(), (Vec3{0, 0.5f, 20}));
    EXPECT_EQ(assets.requested(AssetRequest::Kind::Instantiate), std::vector<std::string>{"Assets/T/Box"});
}

TEST_F(AssetsTest, AsyncInstantiationWaitsForTheLoadAndPlacesNothingForADeadParent) {
    // No load held yet: the instantiation loads first and completes after it.
    TemplateRef ref("Assets/T/Box");
    assets.script("Assets/T/Box", {.latency_frames = 3, .instantiate_latency_frames = 1});
    auto op = ref.instantiate_async(Vec3{}, {});
    EXPECT_TRUE(ref.holds_load());
    h.steps(2);
    EXPECT_FALSE(op.done());
    h.steps(1);
    ASSERT_TRUE(op.succeeded());
    EXPECT_EQ(op.result()->parent(), nullptr);

    // The parent dies before the copy is placed (a reload): nothing leaks into the next scene.
    std::size_t objects = h.engine().object_count();
    Object* parent = &h.engine().create_object("parent");
    auto orphan = ref.instantiate_async(Vec3{}, {}, parent);
    h.engine().destroy(*parent);
    h.steps(1);
    EXPECT_EQ(orphan.status(), AsyncStatus::Failed);
    EXPECT_EQ(orphan.error(), "The parent of \"Assets/T/Box\" was destroyed before the copy was placed");
    EXPECT_EQ(h.engine().object_count(), objects);

    // A template that cannot load fails its instantiation with the load's reason.
    TemplateRef broken("Assets/T/Box2");
    assets.register_template("Assets/T/Box2",
                             Template{"Box2", [](Engine& e) -> Object& { return e.create_object("x"); }});
    assets.script("Assets/T/Box2", {.fail = true, .failure_text = "gone"});
    auto bad = broken.instantiate_async(Vec3{}, {});
    h.steps(1);
    EXPECT_EQ(bad.status(), AsyncStatus::Failed);
    EXPECT_EQ(bad.error(), "gone");
    EXPECT_EQ(bad.result(), nullptr);
}

}  // namespace
