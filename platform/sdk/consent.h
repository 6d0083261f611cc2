#pragma once
// The consent-form SDK that comes with the first ad network: it updates the
// user's consent information, shows the consent form when one is required, says
// whether ads may be requested, and writes the consent framework's values
// ("IABTCF_*") into the app's preferences. The game reaches it through
// consent(engine); on this machine it is SimConsent, whose form a scripted
// "user" answers. Its callbacks reach the game on the main thread (deliveries).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/service.h"
#include "platform/sdk/ad_values.h"

namespace plat {
class Engine;
}

namespace plat::sdk {

class Journal;
class Deliveries;

struct ConsentRequest {
    bool under_age_of_consent = false;
    DebugGeography debug_geography = DebugGeography::Disabled;
    std::vector<std::string> test_device_hashed_ids;
};

enum class ConsentState { Undecided, Needed, NotNeeded, Given };
const char* consent_state_name(ConsentState s);

struct ConsentError {
    int code = 0;
    std::string message;
};
std::string to_text(const ConsentError& e);  // "Consent error 2: ..."

using ConsentCallback = std::function<void(std::optional<ConsentError>)>;

class ConsentSdk {
public:
    virtual ~ConsentSdk() = default;
    virtual void update_consent_info(const ConsentRequest& request, ConsentCallback done) = 0;
    // Shows the form only when the consent information says one is required.
    virtual void load_and_show_form_if_required(ConsentCallback done) = 0;
    virtual bool can_request_ads() const = 0;
    virtual ConsentState status() const = 0;
};

// What the consent side does (outside world): the answers of the information
// update and of the form, and the values the user's choice writes.
struct ConsentScript {
    double answer_after = 0.2;  // real s from each request to its callback
    std::optional<ConsentError> info_error;
    std::optional<ConsentError> form_error;
    bool form_required = true;
    bool ads_allowed = true;                                      // after the user's answer
    ConsentState answered_state = ConsentState::Given;            // after the form (NotNeeded without one)
    std::optional<std::string> purpose_consents = "11111111111";  // none: the key is not written
    std::optional<int> gdpr_applies = 1;
};

// What the device remembers of the user's answer (outside world).
struct ConsentMemory {
    std::optional<ConsentState> answered;
    bool ads_allowed = false;
};

class SimConsent : public Service, public ConsentSdk {
public:
    static constexpr const char* kBackend = "Consent";

    explicit SimConsent(Engine& engine);

    void update_consent_info(const ConsentRequest& request, ConsentCallback done) override;
    void load_and_show_form_if_required(ConsentCallback done) override;
    bool can_request_ads() const override { return can_request_ads_; }
    ConsentState status() const override { return state_; }

    // ---- scripting ----
    ConsentScript& script() { return script_; }

private:
    Engine& engine_;
    ConsentScript& script_;
    ConsentMemory& memory_;
    Journal& journal_;
    Deliveries& deliveries_;
    bool informed_ = false;
    bool can_request_ads_ = false;
    ConsentState state_ = ConsentState::Undecided;
};

ConsentSdk& consent(Engine& engine);

}  // namespace plat::sdk
