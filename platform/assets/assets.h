#pragma once
// The asset loader. Data assets are files under <asset root>/Assets/..., loaded
// by their address ("Assets/_Data/Levels/Level 01.asset") through a decoder
// registered for their type. Object templates are registered in code under their
// address. Every load is asynchronous: it completes in the services phase of a
// later frame (never the frame of the request), so a routine awaiting it resumes
// in that frame's routine pass. Tests script per-address latency and failure.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/scene/template.h"

namespace plat {

class Engine;
class Object;

enum class AsyncStatus { None, Succeeded, Failed };

// Shared state of one asynchronous operation; copies of an AsyncOp see the same state.
template <class T>
class AsyncOp {
public:
    AsyncOp() = default;
    bool valid() const { return bool(state_); }
    bool done() const { return state_ && state_->status != AsyncStatus::None; }
    AsyncStatus status() const { return state_ ? state_->status : AsyncStatus::None; }
    // The result once Succeeded; null otherwise.
    const std::shared_ptr<const T>& result() const { return state_->result; }
    const std::string& error() const { return state_->error; }

    struct State {
        AsyncStatus status = AsyncStatus::None;
        std::shared_ptr<const T> result;
        std::string error;
    };
    explicit AsyncOp(std::shared_ptr<State> s) : state_(std::move(s)) {}
    const std::shared_ptr<State>& state() const { return state_; }

private:
    std::shared_ptr<State> state_;
};

// What a test scripts for one address.
struct LoadScript {
    int latency_frames = 1;   // at least 1
    bool fail = false;
    std::string failure_text = "scripted failure";
};

class Assets {
public:
    explicit Assets(Engine& engine);

    // A decoder turns a file's text into a T, or throws with a message naming the field.
    template <class T>
    void register_decoder(std::function<std::shared_ptr<const T>(const std::string& text, const std::string& address)> decode);

    template <class T>
    AsyncOp<T> load_async(const std::string& address);

    // Templates registered by the game's content under their addresses.
    void register_template(const std::string& address, Template t);
    bool has_template(const std::string& address) const;

    void script(const std::string& address, LoadScript s);
    // Every address requested, in order (data and templates).
    const std::vector<std::string>& requests() const;
};

// A reference to a loadable template (a catalogue entry). It "holds a load" from
// the first load request on, even while that load is still in progress; a
// repeated request returns the same operation.
class TemplateRef {
public:
    TemplateRef() = default;
    explicit TemplateRef(std::string address) : address_(std::move(address)) {}
    const std::string& address() const { return address_; }
    bool holds_load() const;
    AsyncOp<Template> load_async(Engine& engine);
    // The loaded template, or null while it is loading or after a failure.
    const Template* asset() const;
    // Instantiates asynchronously once loaded; completes with the placed object.
    // (Defined with the rest of the loader.)

private:
    std::string address_;
    std::shared_ptr<AsyncOp<Template>::State> op_;
};

}  // namespace plat
