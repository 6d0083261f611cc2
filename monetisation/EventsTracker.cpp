/*
 * Builds the game's analytics events and sends them to two back ends, with player level, cash,
 * play time and running counts added from its own state. The tracking methods fill an
 * EventDictionary and pass it to TrackEvent, which converts it for each back end selected in
 * sdkType; level progression and purchases also use calls of the back ends directly. on_create
 * loads the stored counters, on_first_frame starts the first back end and a routine that waits
 * until both are ready before it sends the user properties, and Save writes the counters back on
 * pause and destruction. Events for a back end that is not ready are reported and dropped by
 * TrackEvent, not queued.
 */
#include "monetisation/EventsTracker.h"

#include "monetisation/FirebaseManager.h"
#include "monetisation/VD_Extensions.h"
#include "platform/core/errors.h"
#include "platform/core/utf8.h"
#include "platform/device/device.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/sdk/event_analytics.h"

namespace VeldrinMonetization::EventsTracking {
namespace {

using AdsManagement::FirebaseManager;

// These texts are the keys under which installed games already hold their counters. Changing one
// makes the count start again from its default.
constexpr const char* kSessionCount = "SessionCount";
constexpr const char* kTotalPlayTime = "TotalPlayTime";
constexpr const char* kTransactionCount = "UserTransactionCountSoFar";
// What matters is whether this key exists, not its value; see StartUp.
constexpr const char* kFirstRun = "FirstTime_VD_EventsTrackerRun";
constexpr const char* kInstallSource = "InstallSource";

// The engine is looked up on each call and no reference is kept, so the result belongs to
// whichever engine is current.
plat::sdk::RemoteConfigAnalytics& first_backend() {
    return plat::sdk::remote_config_analytics(plat::Engine::current());
}
plat::sdk::EventAnalytics& second_backend() { return plat::sdk::event_analytics(plat::Engine::current()); }

template <class E>
std::string Name(E v) {
    return plat::name_of(v);
}
template <class E>
std::string Lower(E v) {
    return VD_Extensions::FirstLetterSmall(plat::name_of(v));
}
template <class E>
std::string Upper(E v) {
    return VD_Extensions::FirstLetterCapital(plat::name_of(v));
}

// The first back end takes numbers and texts as they are; anything else as text.
plat::sdk::Attributes ToAttributes(const EventDictionary& d) {
    plat::sdk::Attributes out;
    for (auto& [key, value] : d) {
        // get_if matches the held type exactly, so a bool is not taken for an int: it falls to the
        // last branch and is sent as "True" or "False". Prices and missing values go the same way,
        // the latter as empty text.
        plat::sdk::AttributeValue v;
        if (auto* i = std::get_if<int>(&value))
            v = *i;
        else if (auto* f = std::get_if<float>(&value))
            v = *f;
        else if (auto* x = std::get_if<double>(&value))
            v = *x;
        else
            v = ValueText(value);
        out.emplace_back(key, std::move(v));
    }
    return out;
}

// The second back end's typed parameters.
std::vector<plat::sdk::Parameter> ToParameters(const EventDictionary& d) {
    std::vector<plat::sdk::Parameter> out;
    for (auto& [key, value] : d) {
        // The empty string is a placeholder that every branch below replaces. Numbers are widened
        // to the two sizes used here, so a float 0.1f arrives as the double nearest to it, about
        // 0.100000001, and not as 0.1.
        plat::sdk::Parameter p{key, std::string()};
        if (auto* i = std::get_if<int>(&value))
            p.value = static_cast<std::int64_t>(*i);
        else if (auto* f = std::get_if<float>(&value))
            p.value = static_cast<double>(*f);
        else if (auto* x = std::get_if<double>(&value))
            p.value = *x;
        else
            p.value = ValueText(value);
        out.push_back(std::move(p));
    }
    return out;
}

}  // namespace

// ---------------------------------------------------------------- set-up
void EventsTracker::SetSettings(SDKType eventsSdkType, bool editor, bool device, bool toast) {
    // Nothing is sent or started here. The values are read again at each event and log line, so a
    // change applies from the next one on.
    sdkType = eventsSdkType;
    showLogsOnEditor = editor;
    showLogsOnDevice = device;
    showLogsOnAndroidToast = toast;
}

void EventsTracker::SetPrefs(std::string cash, std::string sound, std::string music, std::string haptic,
                             std::string level) {
    // These are the names of preference keys, not the values behind them. LoadAdsSetting replaces
    // empty names by the defaults, so names taken from loaded settings are usable as they come.
    userCashPref = std::move(cash);
    soundSettingsPref = std::move(sound);
    musicSettingPref = std::move(music);
    hapticSettingPref = std::move(haptic);
    userLevPref = std::move(level);
}

// sdkType is a set of bits, so one value can select both back ends, and each is tested on its own.
bool EventsTracker::LogOnByteBrew() const { return HasFlag(sdkType, SDKType::ByteBrew); }
bool EventsTracker::LogOnGoogleAnalytics() const { return HasFlag(sdkType, SDKType::GoogleAnalytics); }
// Reports "undefined" as long as nothing is stored under the key.
std::string EventsTracker::InstallSource() const { return engine().prefs().get_string(kInstallSource, "undefined"); }
// Read from the preferences at each call, not cached, so an event carries the cash the game last
// stored. It follows that a changed balance must be stored before the event is tracked.
int EventsTracker::UserCash() const { return engine().prefs().get_int(userCashPref, 0); }
int EventsTracker::UserLevel() const { return engine().prefs().get_int(userLevPref, 0); }

// ---------------------------------------------------------------- lifecycle
void EventsTracker::on_create() {
    // When registration is refused, the object stops here with no counters loaded. _live is set
    // after this test, and on_destroy relies on it to keep such an object from writing over the
    // stored counts.
    if (!s_Instance.Register(*this, KZ::Hypercasual::System::Lifetime::DetachedKept)) return;
    _live = true;

    auto& prefs = engine().prefs();
    _sessionPlayTime = 0;
    // The stored number is that of earlier sessions, so 4 on disk makes this session the fifth.
    // The raised number stays in memory until Save writes it.
    _sessionCount = prefs.get_int(kSessionCount, 0) + 1;
    _totalPlayTime = prefs.get_int(kTotalPlayTime, 0);
    _userTransactionCountSoFar = prefs.get_int(kTransactionCount, 0);
    // One slot for each declared member, all at zero. The enum's numeric value is used as the
    // index, so the members must be numbered from 0 without gaps; a member beyond the last slot
    // makes the range checks below throw.
    _adCountsPerType.assign(plat::enum_values<AdType>().size(), 0);
    _purchasableOfferShownCounts.assign(plat::enum_values<PurchasableGameItemType>().size(), 0);
}

void EventsTracker::on_first_frame() {
    // The back end is started before the routine, because StartUp waits for it to report that it
    // is initialised.
    CallInitializations();
    start_routine(StartUp(), "StartUp");
}

// Starts the first back end alone; for the second one this class just waits on FirebaseManager's
// flag.
void EventsTracker::CallInitializations() { first_backend().start(); }

plat::Routine EventsTracker::StartUp() {
    // Three waits in a row, each polling until its condition holds. They count real time, so a
    // game whose time scale is zero still gets through. They do not look at sdkType: the
    // properties below go out once both back ends are ready, even when one of them is not
    // selected.
    while (!VD_Extensions::InternetAvailable()) {
        DebugLog("No Internet Re-Running Initialization");
        co_await plat::wait_real_seconds(1);
    }
    while (!FirebaseManager::hasInitialized.get()) {
        DebugLog("Firebase not Initialized, waiting for Initialization");
        co_await plat::wait_real_seconds(0.5);
    }
    while (!first_backend().is_initialized()) {
        DebugLog("ByteBrew not Initialized, waiting for Initialization");
        co_await plat::wait_real_seconds(0.5);
    }
    auto& prefs = engine().prefs();
    // The install date is sent on the first start that gets this far, and the stored key keeps
    // later starts from replacing it. The properties below are sent at every start.
    if (!prefs.has_key(kFirstRun)) {
        prefs.set_int(kFirstRun, 1);
        SetUserProperty("InstallDate", engine().service<plat::Device>().local_date_text());
    }
    SetUserProperty("Network", InstallSource());
    SetUserProperty("Sessions", _sessionCount);
    DebugLog("Events SDKs Initialized");
}

void EventsTracker::on_frame() {
    // The timer counts a second down in frame steps that a float cannot hold
    // exactly: sixty steps of 1/60 leave a few millionths of a second, and
    // waiting a whole frame more for them lost 9 s of every 600 at 60 fps. What
    // is left under a tenth of a millisecond (far less than any frame) is a second
    // gone by.
    constexpr float kRoundingLeft = 1e-4f;
    if (_oneSecondTimer <= kRoundingLeft) {
        // Both counters go into the events as whole seconds. With 600 stored, half a minute into
        // the session _sessionPlayTime is 30 and _totalPlayTime is 630.
        ++_sessionPlayTime;
        ++_totalPlayTime;
        _oneSecondTimer = 1;
    } else {
        _oneSecondTimer -= static_cast<float>(engine().time().delta());
    }
}

void EventsTracker::on_app_pause(bool paused) {
    // A phone's system may end a paused app without any further call, so the counters are stored
    // now and not left to on_destroy.
    if (paused) Save();
}

void EventsTracker::on_destroy() {
    if (_live) Save();
}

// Writes absolute values, so calling it twice in a row changes nothing. Session play time and the
// ad and offer counts are not stored and begin again at zero in the next session.
void EventsTracker::Save() {
    auto& prefs = engine().prefs();
    prefs.set_int(kSessionCount, _sessionCount);
    prefs.set_int(kTotalPlayTime, _totalPlayTime);
    prefs.set_int(kTransactionCount, _userTransactionCountSoFar);
}

// ---------------------------------------------------------------- core
void EventsTracker::TrackEvent(const std::string& eventName, const std::optional<EventDictionary>& parameters) {
    // The two back ends are handled independently: if the first is selected but not ready, an
    // error is logged and the second still gets the event.
    if (LogOnByteBrew()) {
        if (!first_backend().is_initialized()) {
            DebugLogError("LogEvent: Byte Brew Not Initialized");
        } else if (parameters) {
            // An empty dictionary still counts as having parameters and takes this branch; an
            // absent one leads to the call with the name alone.
            first_backend().custom_event(eventName, ToAttributes(*parameters));
            DebugLogEvent(SDKType::ByteBrew, eventName, *parameters);
        } else {
            first_backend().custom_event(eventName);
            DebugLogEvent(SDKType::ByteBrew, eventName);
        }
    }
    if (LogOnGoogleAnalytics()) {
        if (!FirebaseManager::hasInitialized.get()) {
            DebugLogError("LogEvent: Firebase Not Initialized");
            return;
        }
        if (parameters) {
            second_backend().log_event(eventName, ToParameters(*parameters));
            DebugLogEvent(SDKType::GoogleAnalytics, eventName, *parameters);
        } else {
            second_backend().log_event(eventName);
            DebugLogEvent(SDKType::GoogleAnalytics, eventName);
        }
    }
}

// Sends without asking whether a back end is initialised, so the caller must have waited for that,
// as StartUp does. Values go to both as text: a session count of 5 is sent as "5".
void EventsTracker::SetUserProperty(const std::string& key, const EventValue& value) {
    const std::string text = ValueText(value);
    if (LogOnByteBrew()) {
        first_backend().custom_user_attribute(key, text);
        DebugLogUserProperty(SDKType::ByteBrew, key, text);
    }
    if (LogOnGoogleAnalytics()) {
        second_backend().set_user_property(key, text);
        DebugLogUserProperty(SDKType::GoogleAnalytics, key, text);
    }
}

// ---------------------------------------------------------------- levels
void EventsTracker::TrackLevelProgressionStatus(LevelProgStatusType status, int stage, const std::string& itemUsed,
                                                const std::string& itemUsedCost, const std::string& environment) {
    using plat::sdk::ProgressionType;
    // Stays empty for Quit, which has no counterpart among the progression types used here, so
    // quitting a level sends just the general event below. An undeclared status throws before
    // anything is sent.
    std::optional<ProgressionType> progression;
    switch (status) {
        case LevelProgStatusType::Start: progression = ProgressionType::Started; break;
        case LevelProgStatusType::Win: progression = ProgressionType::Completed; break;
        case LevelProgStatusType::Failed: progression = ProgressionType::Failed; break;
        case LevelProgStatusType::Retry: progression = ProgressionType::Retry; break;
        case LevelProgStatusType::Quit: break;
        default: throw plat::ArgumentOutOfRange("levelProgStatusType", static_cast<long long>(status));
    }
    if (progression) TrackLevelProgression(*progression, stage, UserLevel(), environment);

    // The spelling of the keys is part of the recorded data. This event says "playtimeTotal" where
    // the item and offer events say "playtime", though both carry _totalPlayTime, so renaming a
    // key splits its values between two names.
    EventDictionary d{{"level", UserLevel()},
                      {"stageID", stage},
                      {"currencyBalanceCash", UserCash()},
                      {"playtimeTotal", _totalPlayTime},
                      {"playTimeSession", _sessionPlayTime},
                      {"sessionCount", _sessionCount},
                      {"levelType", environment},
                      {"totalLevelsTypePlayed", UserLevel()},
                      {"itemUsed", itemUsed},
                      {"itemUsedCOST", itemUsedCost},
                      {"endReason", Name(status)}};
    // The event name is put together from the status: Win at stage 3 first sends the progression
    // Completed with stage "3" and then "levelWin" with all the parameters above.
    TrackEvent("level" + Upper(status), d);
}

void EventsTracker::TrackLevelProgression(plat::sdk::ProgressionType type, int stage, int levNum,
                                          const std::string& environment) {
    // Stage and level are turned into text because the progression call takes texts. The same
    // texts go into the dictionary, so both back ends record equal values.
    const std::string typeName = plat::sdk::progression_type_name(type);
    const std::string stageText = std::to_string(stage), levelText = std::to_string(levNum);
    EventDictionary d{
        {"ProgType", typeName}, {"Environment", environment}, {"Stage", stageText}, {"LevelNumber", levelText}};
    // The first back end has a progression call of its own, while the second gets the same four
    // values as an ordinary event. The dictionary also serves the log lines of both.
    if (LogOnByteBrew()) {
        first_backend().progression_event(type, environment, stageText, levelText);
        DebugLogEvent(SDKType::ByteBrew, "levelProgression", d);
    }
    if (LogOnGoogleAnalytics()) {
        DebugLogEvent(SDKType::GoogleAnalytics, "levelProgression", d);
        second_backend().log_event("levelProgression", ToParameters(d));
    }
}

// ---------------------------------------------------------------- economy
void EventsTracker::TrackTransaction(int stageId, int amount, GameItemPurchaseSources source, int balanceAfter,
                                     bool spending, PurchasableGameItemType spentToBuyItem,
                                     GameEarningSource earningSource) {
    // Raised before the event is built, so the transaction counts itself: with 7 so far, this one
    // reports 8. Spending and earning share the counter.
    ++_userTransactionCountSoFar;
    // Direction is told by this word and by the event name, "transactionSink" or
    // "transactionSource"; the amount is passed on as given, with no sign added.
    const std::string status = spending ? "Sink" : "Source";
    const std::string currencyName = Lower(source);
    // One key depends on the currency: for the source RewardedAd the currency name is "rewardedAd"
    // and the balance is filed under "CurrencyBalanceRewardedAd". A new source therefore brings a
    // new parameter name with it.
    EventDictionary d{{"currencySpentID", VD_Extensions::EnumIndex(source)},
                      {"currencySpentAmount", amount},
                      {"currencyName", currencyName},
                      {"offerID", Lower(spentToBuyItem)},
                      {"currencySource", Lower(earningSource)},
                      {"CurrencyBalance" + VD_Extensions::FirstLetterCapital(currencyName), balanceAfter},
                      {"level", UserLevel()},
                      {"stageID", stageId},
                      {"Playtime", _totalPlayTime},
                      {"transactionCount", _userTransactionCountSoFar},
                      {"transactionStatus", status}};
    TrackEvent("transaction" + status, d);
}

void EventsTracker::TrackSpendingTransaction(GameItemPurchaseSources source, int amount, int balanceAfter,
                                             PurchasableGameItemType item, int stageId) {
    // Spending has no earning source, so None fills that place and the event still has its full
    // set of keys.
    TrackTransaction(stageId, amount, source, balanceAfter, true, item, GameEarningSource::None);
}

void EventsTracker::TrackEarningTransaction(GameItemPurchaseSources source, int amount, int balanceAfter,
                                            GameEarningSource earningSource, int stageId) {
    // Earning buys no item, so Undefined stands in for it and the "offerID" key is still present.
    TrackTransaction(stageId, amount, source, balanceAfter, false, PurchasableGameItemType::Undefined, earningSource);
}

void EventsTracker::TrackGameItemPurchased(int stageID, PurchasableGameItemType type, const std::string& itemName,
                                           int itemLevel, int itemCost, GameItemPurchaseSources source) {
    // An item paid for by watching an ad costs nothing. A cost of 500 passed with RewardedAd is
    // logged as an error and sent as 0; the event itself still goes out.
    if (itemCost != 0 && source == GameItemPurchaseSources::RewardedAd) {
        DebugLogError("no need to spend coins if user watching rewarded ad");
        itemCost = 0;
    }
    EventDictionary d{{"level", UserLevel()},       {"stageID", stageID},          {"currencyBalanceCash", UserCash()},
                      {"playtime", _totalPlayTime}, {"itemType", Lower(type)},     {"itemID", itemName},
                      {"itemLevel", itemLevel},     {"itemSystem", Lower(source)}, {"itemCost", itemCost}};
    TrackEvent("itemPurchased", d);
}

// ---------------------------------------------------------------- ads
void EventsTracker::AdShown(AdType adType, AdCallLocation location, const std::string& adUnitId,
                            const std::string& networkName) {
    ++_adCount;
    const int index = static_cast<int>(adType);
    // The vector's [] does not check its index, so a value outside the declared types has to be
    // stopped here. on_create gives the vector its size and must have run before the first ad is
    // counted.
    if (index < 0 || index >= static_cast<int>(_adCountsPerType.size()))
        throw plat::ArgumentOutOfRange("adType", index);
    ++_adCountsPerType[index];
    EventDictionary d{
        {"type", Name(adType)}, {"location", Lower(location)}, {"adUnitId", adUnitId}, {"network", networkName}};
    TrackEvent("adShown", d);
}

void EventsTracker::TrackAdImpressionStatus(AdsImpressionStatusType status, AdType adType, AdCallLocation location,
                                            double revenue, const std::string& network,
                                            const std::optional<std::string>& adUnitId) {
    // A completed ad sends "adShown" and raises the counters before the impression event is built,
    // so that event includes it: the third ad of the session reports adCount 3. Other statuses
    // report the counts as they stand. Without a unit identifier the ad is not counted, but the
    // impression event is still sent.
    if (status == AdsImpressionStatusType::Complete) {
        if (!adUnitId || adUnitId->empty())
            DebugLogError("Can't Log Ad Shown event as Ad unit is null ");
        else
            AdShown(adType, location, *adUnitId, network);
    }
    // AdShown makes the same check, but it is not called for the other statuses, and the count is
    // read by this index below.
    const int index = static_cast<int>(adType);
    if (index < 0 || index >= static_cast<int>(_adCountsPerType.size()))
        throw plat::ArgumentOutOfRange("adType", index);
    EventDictionary d{{"level", UserLevel()},       {"currencyBalanceCash", UserCash()},
                      {"playtime", _totalPlayTime}, {"revenue", revenue},
                      {"network", network},         {"location", Lower(location)},
                      {"adCount", _adCount},        {"adTypeCount", _adCountsPerType[index]},
                      {"type", Lower(adType)},      {"status", Lower(status)}};
    TrackEvent("adImpression" + Upper(status), d);
}

// ---------------------------------------------------------------- settings and the unused families
void EventsTracker::TrackSettingChanges(int stageId) {
    // Calls in the first two seconds after a scene loads are dropped, so toggles that get their
    // state while the scene comes up do not count as changes by the player.
    if (engine().time().time_since_scene_load() < 2.0) return;
    auto& prefs = engine().prefs();
    // A key that was never stored reads as 1 and so as "on"; a stored value other than 1 reads as
    // "off".
    auto on_off = [&](const std::string& key) { return prefs.get_int(key, 1) == 1 ? "on" : "off"; };
    // The texts are wrapped in std::string because a bare character pointer can, under older rules
    // for std::variant, turn into the bool alternative and be reported as "True".
    EventDictionary d{{"level", UserLevel()},
                      {"currencyBalanceCash", UserCash()},
                      {"playtime", _totalPlayTime},
                      {"stageID", stageId},
                      {"music", std::string(on_off(musicSettingPref))},
                      {"sounds", std::string(on_off(soundSettingsPref))},
                      {"haptics", std::string(on_off(hapticSettingPref))}};
    TrackEvent("settingsChanged", d);
}

void EventsTracker::TrackOfferInteractionStatus(InteractionStatusType status, PurchasableGameItemType offerType,
                                                int stageId) {
    // Checked before any counting, since the count for this offer is read below for every status,
    // not just for Shown.
    const int index = static_cast<int>(offerType);
    if (index < 0 || index >= static_cast<int>(_purchasableOfferShownCounts.size()))
        throw plat::ArgumentOutOfRange("offerType", index);
    // Just a showing raises the counts. An offer shown twice and then answered reports
    // interactionCount 2 with the answer, while offerCount adds up the showings of all offers.
    if (status == InteractionStatusType::Shown) {
        ++_offerShownCount;
        ++_purchasableOfferShownCounts[index];
    }
    EventDictionary d{{"level", UserLevel()},
                      {"stageID", stageId},
                      {"currencyBalanceCash", UserCash()},
                      {"playtime", _totalPlayTime},
                      {"interactionSTATUS", Lower(status)},
                      {"interactionCount", _purchasableOfferShownCounts[index]},
                      {"offerCount", _offerShownCount},
                      {"offerID", Lower(offerType)}};
    TrackEvent("offerInteraction" + Upper(status), d);
}

void EventsTracker::TrackItemUnlocking(int stageID, PurchasableGameItemCategory upgradeType,
                                       PurchasableGameItemType purchasableUpgrade, int upgradeLevel, int upgradeCost,
                                       GameItemPurchaseSources source) {
    // The same rule as in TrackGameItemPurchased: with a rewarded ad as the source, a cost other
    // than zero is logged and sent as 0.
    if (upgradeCost != 0 && source == GameItemPurchaseSources::RewardedAd) {
        DebugLogError("no need to spend coins if user watching rewarded ad");
        upgradeCost = 0;
    }
    EventDictionary d{{"level", UserLevel()},
                      {"stageID", stageID},
                      {"currencyBalanceCash", UserCash()},
                      {"playtime", _totalPlayTime},
                      {"upgradeType", Lower(upgradeType)},
                      {"upgradeID", Lower(purchasableUpgrade)},
                      {"upgradeLevel", upgradeLevel},
                      {"upgradeSystem", Lower(source)},
                      {"upgradeCost", upgradeCost}};
    TrackEvent("itemUnlocked", d);
}

// The level comes from the caller here, not from the stored preference as in the other events. The
// step is sent both as a number and as a name.
void EventsTracker::TrackTutorialStepStatus(int stageID, TutorialStepType step, int level) {
    EventDictionary d{{"level", level},     {"currencyBalanceCash", UserCash()},        {"playtime", _totalPlayTime},
                      {"stageID", stageID}, {"stepID", VD_Extensions::EnumIndex(step)}, {"stepName", Lower(step)}};
    TrackEvent("tutorialInProgress", d);
}

void EventsTracker::InAppPurchased(const StoreProduct& product) {
    // Indexed by the product type's number, so the order must follow that enum: 0 gives
    // "Consumable", 2 gives "Subscription". A number outside the table is sent as its own digits,
    // 3 as "3".
    static constexpr const char* kTypeNames[] = {"Consumable", "NonConsumable", "Subscription"};
    const int t = static_cast<int>(product.productType);
    const std::string category = t >= 0 && t < 3 ? kTypeNames[t] : std::to_string(t);
    // A currency or title that the store left out becomes empty text, so the parameters keep their
    // full set of keys.
    const std::string currency = product.isoCurrencyCode.value_or("");
    const std::string title = product.localizedTitle.value_or("");
    // The first back end has a purchase call of its own, made whatever sdkType says; the
    // "purchase" event that follows goes through the usual switches. The price is narrowed to
    // float for this call.
    first_backend().in_app_purchase("PlayStore", currency, static_cast<float>(product.localizedPrice), title, category);
    // DecimalValue is none of the number types the two converters pick out, so the amount reaches
    // both back ends as text, 4.99 as "4.99".
    EventDictionary d{{"store", std::string("PlayStore")},
                      {"currency", currency},
                      {"currencyAmount", DecimalValue{product.localizedPrice}},
                      {"productName", title},
                      {"productCategory", category}};
    TrackEvent("purchase", d);
}

// ---------------------------------------------------------------- logging
void EventsTracker::Emit(plat::LogLevel level, const std::string& line) {
    // The two switches are independent, so a line can go to the log, to a toast, to both or, with
    // both off, nowhere. That holds for errors as well.
    if (showLogsOnDevice) engine().log().write(level, line);
    if (showLogsOnAndroidToast) VD_Extensions::ShowAndroidToast(line, false);
}

void EventsTracker::DebugLog(const std::string& message) {
    const std::string line = "EventsTracker: Log: " + message;
    Emit(plat::LogLevel::Info, line);
    // Comes on top of what Emit wrote: with the device switch on too, the message appears in the
    // log twice, once plain and once coloured. Errors and event lines go through Emit alone.
    if (showLogsOnEditor) engine().log().info("<color=#00FFF8>" + line + "</color>");
}

void EventsTracker::DebugLogError(const std::string& error) {
    Emit(plat::LogLevel::Error, "Event Tracker: Error: " + error);
}

void EventsTracker::DebugLogEvent(SDKType sdk, const std::string& eventName) {
    Emit(plat::LogLevel::Info, std::string("EventsTracker: EventLogged(") + plat::name_of(sdk) + "):" + eventName);
}

void EventsTracker::DebugLogEvent(SDKType sdk, const std::string& eventName, const EventDictionary& parameters) {
    // Prints the dictionary before conversion, so the line shows the values in their original
    // order and not the form each back end received.
    Emit(plat::LogLevel::Info, std::string("EventsTracker: EventLogged(") + plat::name_of(sdk) + "):" + eventName +
                                   " with properties: " + VD_Extensions::DictionaryToString(parameters));
}

void EventsTracker::DebugLogUserProperty(SDKType sdk, const std::string& key, const std::string& value) {
    // Key and value pass through printable because a property can hold arbitrary stored text, such
    // as the install source read from the preferences.
    Emit(plat::LogLevel::Info, std::string("EventsTracker: SettingUserProperty(") + plat::name_of(sdk) +
                                   "): " + plat::printable(key) + ", " + plat::printable(value));
}

}  // namespace VeldrinMonetization::EventsTracking
