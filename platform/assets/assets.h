#pragma once
// The asset loader, an engine service (engine.service<plat::Assets>()).
//
// Data assets are files at <asset root>/<address> ("Assets/_Data/Levels/Level 01.asset"),
// turned into objects by a decoder registered for their type. Only regular files
// within the size limit of their type are read (see platform/io/outside_file.h). Object templates are
// registered in code under their address. Every load is asynchronous: it completes
// in the services phase of a later frame, never the frame of the request, so a
// routine awaiting it resumes in that frame's routine pass. A missing address or a
// file that does not decode completes as Failed with a clear error text; the
// caller decides what to log. Loads are never released: a data asset or template,
// once loaded, stays for the life of the process.
//
// Tests script per-address latency (in frames) and failure, and read the trace of
// every request.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/assets/data_assets.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/service.h"
#include "platform/scene/template.h"
#include "platform/sched/routine.h"

namespace plat {

class Engine;
class Object;

enum class AsyncStatus { None, Succeeded, Failed };

namespace detail {
template <class R>
struct AsyncState {
    AsyncStatus status = AsyncStatus::None;
    R result{};
    std::string error;
};

// What AsyncOp<T> and AsyncOp<Object> share: the status, the error text and awaiting.
template <class R>
class AsyncOpBase {
public:
    using State = AsyncState<R>;
    AsyncOpBase() = default;
    explicit AsyncOpBase(std::shared_ptr<State> s) : state_(std::move(s)) {}

    bool valid() const { return bool(state_); }
    bool done() const { return state_ && state_->status != AsyncStatus::None; }
    AsyncStatus status() const { return state_ ? state_->status : AsyncStatus::None; }
    bool succeeded() const { return status() == AsyncStatus::Succeeded; }
    // Why it failed; empty otherwise.
    const std::string& error() const {
        static const std::string none;
        return state_ ? state_->error : none;
    }
    const std::shared_ptr<State>& state() const { return state_; }

    // `co_await op;` in a routine: resumes in the routine pass of the frame the
    // operation completes in (an operation that is already done, or none at all,
    // still resumes no earlier than the next frame, like every wait).
    // Prefer it to `co_await plat::wait_until([op] { ... })`: GCC 12 destroys a
    // capturing lambda written inside a co_await expression twice. Where a
    // condition is needed, name the lambda first and pass the name.
    WaitAwaiter operator co_await() const {
        auto s = state_;
        return wait_until([s] { return !s || s->status != AsyncStatus::None; });
    }

    // Two handles of one operation compare equal.
    bool same_as(const AsyncOpBase& o) const { return state_ == o.state_; }

protected:
    std::shared_ptr<State> state_;
};
}  // namespace detail

// One asynchronous load. Copies share the operation.
template <class T>
class AsyncOp : public detail::AsyncOpBase<std::shared_ptr<const T>> {
    using Base = detail::AsyncOpBase<std::shared_ptr<const T>>;

public:
    using Base::Base;
    // The loaded asset once Succeeded; null before that and after a failure.
    std::shared_ptr<const T> result() const { return this->state_ ? this->state_->result : nullptr; }
};

// One asynchronous instantiation; its result is the placed object.
template <>
class AsyncOp<Object> : public detail::AsyncOpBase<Ref<Object>> {
    using Base = detail::AsyncOpBase<Ref<Object>>;

public:
    using Base::Base;
    // The placed object once Succeeded and while it lives; null otherwise.
    Object* result() const { return state_ ? state_->result.get() : nullptr; }
};

// What a test scripts for one address.
struct LoadScript {
    int latency_frames = 1;              // frames from the request to the completion (at least 1)
    int instantiate_latency_frames = 1;  // the same for an asynchronous instantiation
    bool fail = false;                   // loads of this address fail
    std::string failure_text = "scripted failure";
};

// One entry of the request trace.
struct AssetRequest {
    enum class Kind { Data, Template, Instantiate };
    Kind kind;
    std::string address;
    std::int64_t frame;  // the frame in which it was requested
    bool operator==(const AssetRequest&) const = default;
};

// A failure to read a data asset; its text names the file and what was wrong.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Assets : public Service {
public:
    template <class T>
    using Decoder = DataAssets::Decoder<T>;

    // Data asset files larger than this are refused unless their type says otherwise.
    static constexpr std::size_t kDefaultMaxBytes = DataAssets::kDefaultMaxBytes;

    // Reads through the data assets the engine was given (EngineConfig::data_assets,
    // what the install check decoded) when they are of its asset root and no other
    // engine has taken them; otherwise through its own.
    explicit Assets(Engine& engine);
    ~Assets() override;

    // `max_bytes`: the largest file of this type that is read at all.
    template <class T>
    void register_decoder(Decoder<T> decode, std::size_t max_bytes = kDefaultMaxBytes) {
        data_->register_decoder<T>(std::move(decode), max_bytes);
    }
    template <class T>
    bool has_decoder() const {
        return data_->has_decoder<T>();
    }
    // The decoders and what they decoded.
    DataAssets& data() { return *data_; }

    // Loads the data asset at `address` as a T.
    template <class T>
    AsyncOp<T> load_async(const std::string& address) {
        auto state = std::make_shared<typename AsyncOp<T>::State>();
        auto type = std::type_index(typeid(T));
        enqueue(AssetRequest::Kind::Data, address, [this, state, address, type] {
            std::string error;
            std::any decoded = decode(type, address, error);
            if (!decoded.has_value()) {
                fail(*state, std::move(error));
                return;
            }
            state->result = std::any_cast<std::shared_ptr<const T>>(decoded);
            state->status = AsyncStatus::Succeeded;
        });
        return AsyncOp<T>(state);
    }

    // For a data asset that a scene holds directly (the template catalogue, the ad
    // settings): decoded at once, sharing the loaded copy with later loads. Null on
    // failure, with the reason in `error`. Not part of the load trace.
    template <class T>
    std::shared_ptr<const T> load_now(const std::string& address, std::string* error = nullptr) {
        std::string why;
        std::any decoded = decode(std::type_index(typeid(T)), address, why);
        if (error) *error = why;
        if (!decoded.has_value()) return nullptr;
        return std::any_cast<std::shared_ptr<const T>>(decoded);
    }

    // ---- templates ----
    void register_template(const std::string& address, Template t);
    bool has_template(const std::string& address) const;
    // The names of the templates registered, in address order.
    std::vector<std::string> template_names() const;
    // Loads the template registered at `address`. TemplateRef is the usual way in.
    AsyncOp<Template> load_template_async(const std::string& address);
    // Places a copy of the template `load` delivers (waiting for it when still
    // loading) in a later frame's services phase: its creation and enable hooks
    // run then, its first-frame hook in the frame after. A parent that dies before
    // then fails the operation and places nothing. No parent: the scene's root.
    AsyncOp<Object> instantiate_async(const std::string& address, AsyncOp<Template> load, Vec3 position, Quat rotation,
                                      Object* parent);

    // ---- test scripting ----
    void script(const std::string& address, LoadScript s);
    const std::vector<AssetRequest>& requests() const { return requests_; }
    // The request addresses of one kind, in order.
    std::vector<std::string> requested(AssetRequest::Kind kind) const;
    // Operations still waiting to complete.
    std::size_t pending() const { return pending_.size(); }

    // Where a data asset's file lives; empty for an address that would leave the asset root.
    std::string file_of(const std::string& address) const;

private:
    struct Pending {
        std::uint64_t seq;
        std::int64_t due_frame;
        std::function<bool()> ready;  // further condition (a template still loading)
        std::function<void()> complete;
    };
    template <class R>
    static void fail(detail::AsyncState<R>& s, std::string why) {
        s.error = std::move(why);
        s.status = AsyncStatus::Failed;
    }
    void enqueue(AssetRequest::Kind kind, const std::string& address, std::function<void()> complete,
                 std::function<bool()> ready = {}, int latency = -1);
    const LoadScript* script_for(const std::string& address) const;
    // Reads and decodes (or returns the copy already loaded); empty with `error` set on failure.
    std::any decode(std::type_index type, const std::string& address, std::string& error);
    void complete_due();

    Engine& engine_;
    std::shared_ptr<DataAssets> data_;
    std::map<std::string, std::shared_ptr<const Template>> templates_;
    std::map<std::string, LoadScript> scripts_;
    std::vector<AssetRequest> requests_;
    std::vector<Pending> pending_;
    std::uint64_t seq_ = 0;
};

// A loadable template reference (a catalogue entry). Copies of a reference share
// its load, as one reference held in two places would. It holds a load from the
// first load request on, even while that load is still in progress; a repeated
// request returns the same operation, unless that one failed: then the template
// is requested again. The template, once loaded, stays loaded.
class TemplateRef {
public:
    TemplateRef() = default;
    explicit TemplateRef(std::string address) : slot_(std::make_shared<Slot>(Slot{std::move(address), {}})) {}

    const std::string& address() const;
    bool valid() const { return slot_ != nullptr; }
    bool holds_load() const { return slot_ && slot_->load.valid(); }

    // The engine of the running process, or the one given.
    AsyncOp<Template> load_async() const;
    AsyncOp<Template> load_async(Engine& engine) const;
    // The operation of the held load (invalid when none is held).
    AsyncOp<Template> load() const { return slot_ ? slot_->load : AsyncOp<Template>(); }

    // The loaded template, or null while it is loading, after a failure, or before any load.
    const Template* asset() const;
    // Places a copy at once; throws (an error the engine logs) when the template is not loaded.
    Object& instantiate(Engine& engine, Vec3 position, Quat rotation, Object* parent = nullptr) const;
    // Places a copy in a later frame's services phase (loading first when no load is held).
    AsyncOp<Object> instantiate_async(Vec3 position, Quat rotation, Object* parent = nullptr) const;
    AsyncOp<Object> instantiate_async(Engine& engine, Vec3 position, Quat rotation, Object* parent = nullptr) const;

    // Identity: two references are the same when they share a load slot.
    bool operator==(const TemplateRef& o) const { return slot_ == o.slot_; }

private:
    struct Slot {
        std::string address;
        AsyncOp<Template> load;
    };
    std::shared_ptr<Slot> slot_;
};

}  // namespace plat
