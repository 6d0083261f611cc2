/*
 * Simulates the consent flow in two steps, each answered later through the delivery queue. The
 * information update decides whether a form is needed; the form step then applies the scripted
 * answer, remembers it and writes the preferences. The update's callback must have run before the
 * form is requested, because the form step relies on the state it leaves.
 */
#include "platform/sdk/consent.h"

#include "platform/scene/engine.h"
#include "platform/sdk/app_preferences.h"
#include "platform/sdk/deliveries.h"
#include "platform/sdk/journal.h"

namespace plat::sdk {

const char* consent_state_name(ConsentState s) {
    switch (s) {
        case ConsentState::Undecided: return "Undecided";
        case ConsentState::Needed: return "Needed";
        case ConsentState::NotNeeded: return "NotNeeded";
        case ConsentState::Given: return "Given";
    }
    return "?";
}

std::string to_text(const ConsentError& e) { return "Consent error " + std::to_string(e.code) + ": " + e.message; }

SimConsent::SimConsent(Engine& engine)
    : engine_(engine),
      script_(engine.world().get<ConsentScript>()),
      memory_(engine.world().get<ConsentMemory>()),
      journal_(engine.service<Journal>()),
      deliveries_(engine.service<Deliveries>()) {}

void SimConsent::update_consent_info(const ConsentRequest& request, ConsentCallback done) {
    journal_.record(kBackend, "update_consent_info",
                    {{"under_age_of_consent", request.under_age_of_consent},
                     {"debug_geography", static_cast<int>(request.debug_geography)},
                     {"test_device_hashed_ids", request.test_device_hashed_ids}});
    // The error is fixed when the request is made, whereas the remembered answer and the other
    // script values are read when the callback runs.
    std::optional<ConsentError> error = script_.info_error;
    deliveries_.post(
        script_.answer_after,
        [this, error, done = std::move(done)] {
            // A failed update changes neither the state nor the permission, so what an earlier
            // successful one left still stands.
            if (!error) {
                informed_ = true;
                if (memory_.answered) {
                    // A user who answered before is not asked again.
                    state_ = *memory_.answered;
                    can_request_ads_ = memory_.ads_allowed;
                } else if (script_.form_required) {
                    // The permission is not touched here: on a first launch it stays false until
                    // the form is answered.
                    state_ = ConsentState::Needed;
                } else {
                    state_ = ConsentState::NotNeeded;
                    can_request_ads_ = script_.ads_allowed;
                }
            }
            journal_.record(kBackend, "consent_info_updated",
                            {{"error", error ? to_text(*error) : ""}, {"state", consent_state_name(state_)}});
            // Runs last, so the game already sees the new state and permission from inside its
            // callback.
            if (done) done(error);
        },
        "consent information callback");
}

void SimConsent::load_and_show_form_if_required(ConsentCallback done) {
    // Decided at the call, not at delivery. With the default 0.2 s delay, a form requested 0.1 s
    // after the update finds informed_ still false and is not shown.
    const bool show = informed_ && state_ == ConsentState::Needed;
    journal_.record(kBackend, "load_and_show_form", {{"shown", show}});
    std::optional<ConsentError> error = script_.form_error;
    // A scripted error takes precedence over this one. When the information is known and no form
    // is needed, the error stays empty and the callback reports success without a form.
    if (!informed_ && !error) error = ConsentError{1, "The consent information was not updated"};
    deliveries_.post(
        script_.answer_after,
        [this, show, error, done = std::move(done)] {
            if (!error && show) {
                engine_.log().info("[stand-in consent form] answered " +
                                   std::string(consent_state_name(script_.answered_state)));
                state_ = script_.answered_state;
                can_request_ads_ = script_.ads_allowed;
                // The memory lives in the engine's world, outside this service; the next
                // successful update takes its answer from there and does not ask again.
                memory_ = {state_, can_request_ads_};
                auto& prefs = app_preferences(engine_);
                // An unset script value skips the write, so a value already stored under the key
                // remains.
                if (script_.purpose_consents) prefs.set_string("IABTCF_PurposeConsents", *script_.purpose_consents);
                if (script_.gdpr_applies) prefs.set_int("IABTCF_gdprApplies", *script_.gdpr_applies);
            }
            journal_.record(kBackend, "form_done",
                            {{"error", error ? to_text(*error) : ""}, {"state", consent_state_name(state_)}});
            if (done) done(error);
        },
        "consent form callback");
}

ConsentSdk& consent(Engine& engine) { return engine.service<SimConsent>(); }

}  // namespace plat::sdk
