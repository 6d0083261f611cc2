/*
 * Runs asset loads, template loads and instantiations as queued operations. A request makes a
 * shared state, hands the caller a handle to it and queues a completion with a due frame;
 * complete_due, hooked to the services phase, later runs that completion, which writes the result
 * or error and then the status. Scripts can change latency and force failures by address.
 * TemplateRef sits on top and keeps one load in a slot that its copies share, so repeated requests
 * join the same operation.
 */
#include "platform/assets/assets.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/ref.h"
#include "platform/core/utf8.h"
#include "platform/io/outside_file.h"
#include "platform/scene/engine.h"

namespace plat {
namespace {

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// The data assets the engine was given, when they are of its asset root and no
// other engine took them first; otherwise a shelf of its own.
std::shared_ptr<DataAssets> data_assets_for(Engine& engine) {
    const auto& given = engine.config().data_assets;
    // adopt() comes last so that the given assets are claimed only once they are known to exist
    // and to have the same root.
    if (given && given->root() == engine.config().asset_root && given->adopt()) return given;
    return std::make_shared<DataAssets>(engine.config().asset_root);
}

}  // namespace

Assets::Assets(Engine& engine) : engine_(engine), data_(data_assets_for(engine)) {
    engine_.add_phase_hook<&Assets::complete_due>(Phase::Services, *this);
}

Assets::~Assets() = default;

std::string Assets::file_of(const std::string& address) const { return data_->file_of(address); }

const LoadScript* Assets::script_for(const std::string& address) const {
    auto it = scripts_.find(address);
    return it == scripts_.end() ? nullptr : &it->second;
}

// Replaces an earlier script for the address. Latencies are raised to at least 1 so no operation
// falls due in its own request frame. They are read when a request is queued, but `fail` is read
// at completion, so a failure scripted in between still takes effect.
void Assets::script(const std::string& address, LoadScript s) {
    s.latency_frames = std::max(1, s.latency_frames);
    s.instantiate_latency_frames = std::max(1, s.instantiate_latency_frames);
    scripts_[address] = std::move(s);
}

std::vector<std::string> Assets::requested(AssetRequest::Kind kind) const {
    std::vector<std::string> out;
    for (const auto& r : requests_)
        if (r.kind == kind) out.push_back(r.address);
    return out;
}

// A latency below 1, as in the default -1, means the address's scripted load latency, or 1 without
// a script. Requested in frame 10 with a scripted latency of 3, the operation falls due in frame
// 13. The trace entry is kept only when the engine keeps records, but the operation is queued
// either way.
void Assets::enqueue(AssetRequest::Kind kind, const std::string& address, std::function<void()> complete,
                     std::function<bool()> ready, int latency) {
    std::int64_t now = engine_.frame_count();
    if (engine_.config().keep_records) requests_.push_back({kind, address, now});
    if (latency < 1) {
        const LoadScript* s = script_for(address);
        latency = s ? s->latency_frames : 1;
    }
    pending_.push_back({seq_++, now + latency, std::move(ready), std::move(complete)});
}

std::any Assets::decode(std::type_index type, const std::string& address, std::string& error) {
    // A scripted failure wins even over a copy that is already loaded, and it applies to load_now
    // as well, since both ways of loading come through here.
    if (const LoadScript* s = script_for(address); s && s->fail) {
        error = s->failure_text;
        return {};
    }
    return data_->decode(type, address, error);
}

// ---------------------------------------------------------------- templates
void Assets::register_template(const std::string& address, Template t) {
    if (t.name.empty()) t.name = address;
    // Registering an address again swaps the pointer and leaves the old template untouched, so
    // operations that already delivered it still hold a valid one.
    templates_[address] = std::make_shared<const Template>(std::move(t));
}

bool Assets::has_template(const std::string& address) const { return templates_.count(address) > 0; }

std::vector<std::string> Assets::template_names() const {
    std::vector<std::string> names;
    for (const auto& [address, t] : templates_) names.push_back(t->name);
    return names;
}

AsyncOp<Template> Assets::load_template_async(const std::string& address) {
    auto state = std::make_shared<AsyncOp<Template>::State>();
    // The lookup happens at completion, so a template registered after the request but before its
    // due frame is still found. The captured state keeps the operation alive even if the caller
    // drops its handle.
    enqueue(AssetRequest::Kind::Template, address, [this, state, address] {
        if (const LoadScript* s = script_for(address); s && s->fail) return fail(*state, s->failure_text);
        auto it = templates_.find(address);
        if (it == templates_.end() || !*it->second)
            return fail(*state, "No template registered at address " + quoted(address));
        state->result = it->second;
        state->status = AsyncStatus::Succeeded;
    });
    return AsyncOp<Template>(state);
}

AsyncOp<Object> Assets::instantiate_async(const std::string& address, AsyncOp<Template> load, Vec3 position,
                                          Quat rotation, Object* parent) {
    auto state = std::make_shared<AsyncOp<Object>::State>();
    Ref<Object> parent_ref(parent);
    // Remembered separately because a null parent_ref at completion could mean either that no
    // parent was asked for or that it has died. The first places the copy at the root, the second
    // fails.
    bool had_parent = parent != nullptr;
    const LoadScript* s = script_for(address);
    int latency = s ? s->instantiate_latency_frames : 1;
    // An invalid load counts as ready, so the completion can report it; otherwise the operation
    // would stay pending forever.
    auto ready = [load] { return !load.valid() || load.done(); };
    enqueue(
        AssetRequest::Kind::Instantiate, address,
        [this, state, load, position, rotation, parent_ref, had_parent, address] {
            if (!load.valid()) return fail(*state, "No template load for " + quoted(address));
            if (!load.succeeded()) return fail(*state, load.error());
            // The parent died meanwhile (usually a scene reload): the copy was meant
            // for a scene that is gone, so none is placed rather than one leaking into
            // the next scene.
            Object* p = had_parent ? parent_ref.get() : nullptr;
            if (had_parent && !p)
                return fail(*state, "The parent of " + quoted(address) + " was destroyed before the copy was placed");
            Object* placed = nullptr;
            std::string why;
            try {
                placed = &engine_.instantiate(*load.result(), position, rotation, p);
            } catch (const std::exception& e) {
                // The exception becomes a Failed status. If it escaped here, the status would stay
                // None and a routine awaiting the operation would never resume.
                why = e.what();
            }
            if (!placed) return fail(*state, "Instantiating " + quoted(address) + " failed: " + why);
            state->result = Ref<Object>(placed);
            state->status = AsyncStatus::Succeeded;
        },
        ready, latency);
    return AsyncOp<Object>(state);
}

// ---------------------------------------------------------------- the services phase
void Assets::complete_due() {
    std::int64_t now = engine_.frame_count();
    // Completions may request more; those wait for a later frame (their due frame is later).
    std::size_t i = 0;
    while (i < pending_.size()) {
        // Due but unready entries stay queued and are asked again next frame. A template load and
        // its instantiation, both requested in frame 5 with latency 1, finish together in frame 6:
        // the load was queued first, so it is done by the time the loop reaches the instantiation.
        if (pending_[i].due_frame > now || (pending_[i].ready && !pending_[i].ready())) {
            ++i;
            continue;
        }
        // The completion is moved out and its entry erased before it runs, because it may queue
        // more requests and so reallocate pending_. The next entry slides into position i, which
        // is why i does not advance here.
        auto complete = std::move(pending_[i].complete);
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        engine_.guarded("asset completion", complete);
    }
}

// ---------------------------------------------------------------- TemplateRef
const std::string& TemplateRef::address() const {
    // A static empty string, since the function returns a reference and there is no slot to refer
    // into.
    static const std::string none;
    return slot_ ? slot_->address : none;
}

AsyncOp<Template> TemplateRef::load_async() const { return load_async(Engine::current()); }

AsyncOp<Template> TemplateRef::load_async(Engine& engine) const {
    if (!slot_) throw MissingReference("template reference");
    // A load that failed is asked again; one in progress or done is shared.
    if (!slot_->load.valid() || slot_->load.status() == AsyncStatus::Failed)
        slot_->load = engine.service<Assets>().load_template_async(slot_->address);
    return slot_->load;
}

const Template* TemplateRef::asset() const {
    if (!slot_ || !slot_->load.succeeded()) return nullptr;
    // The raw pointer outlives the temporary shared_ptr because the slot's load still owns the
    // template; load_async does not replace a load that succeeded.
    return slot_->load.result().get();
}

Object& TemplateRef::instantiate(Engine& engine, Vec3 position, Quat rotation, Object* parent) const {
    const Template* t = asset();
    // Never starts a load itself; the caller must have seen one succeed first.
    if (!t) throw std::runtime_error("Template not loaded: " + quoted(address()));
    return engine.instantiate(*t, position, rotation, parent);
}

AsyncOp<Object> TemplateRef::instantiate_async(Vec3 position, Quat rotation, Object* parent) const {
    return instantiate_async(Engine::current(), position, rotation, parent);
}

AsyncOp<Object> TemplateRef::instantiate_async(Engine& engine, Vec3 position, Quat rotation, Object* parent) const {
    // Throws at once for an empty reference, before anything is queued. A load that is already
    // done is reused, but the copy still waits out the instantiation latency.
    AsyncOp<Template> load = load_async(engine);
    return engine.service<Assets>().instantiate_async(address(), load, position, rotation, parent);
}

}  // namespace plat
