#pragma once
// The one component through which the game and the ad system report analytics:
// level progression, currency transactions, item purchases, settings changes and
// ad impressions, plus the install-date, network and session user properties. Each
// event goes to the back ends selected by `sdkType`. It keeps per-install counters
// (sessions, play time, transactions) in the preference store, saved when the app
// goes to the background and when the tracker is destroyed, and per-launch counters
// of ads and offers.
#include <optional>
#include <string>
#include <vector>

#include "framework/System/SingleInstance.h"
#include "monetisation/AdEnums.h"
#include "monetisation/EventDictionary.h"
#include "platform/core/log.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/sdk/remote_config_analytics.h"

namespace VeldrinMonetization::EventsTracking {

// What the store's product metadata offers for a purchase report.
enum class StoreProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };
struct StoreProduct {
    std::optional<std::string> isoCurrencyCode;
    double localizedPrice = 0;  // the store's decimal price
    std::optional<std::string> localizedTitle;
    StoreProductType productType = StoreProductType::Consumable;
};

class EventsTracker : public plat::Component {
public:
    enum class SDKType { None = 0, ByteBrew = 1, GoogleAnalytics = 2 };
    PLAT_ENUM_NAMES_IN_CLASS(SDKType, None, ByteBrew, GoogleAnalytics)

    static plat::Ref<EventsTracker> Instance() { return s_Instance.get(); }

    // ---- settings, handed over by the ad manager ----
    SDKType sdkType = SDKType::None;
    bool showLogsOnEditor = false;
    bool showLogsOnDevice = false;
    bool showLogsOnAndroidToast = false;
    std::string userCashPref, soundSettingsPref, musicSettingPref, hapticSettingPref, userLevPref;

    void SetSettings(SDKType eventsSdkType, bool showLogsOnEditor, bool showLogsOnDevice, bool showLogsOnAndroidToast);
    void SetPrefs(std::string userCashPref, std::string soundSettingsPref, std::string musicSettingPref,
                  std::string hapticSettingPref, std::string userLevPref);

    bool LogOnByteBrew() const;
    bool LogOnGoogleAnalytics() const;
    std::string InstallSource() const;
    int UserCash() const;
    int UserLevel() const;

    // ---- core ----
    void TrackEvent(const std::string& eventName, const std::optional<EventDictionary>& parameters = std::nullopt);
    void SetUserProperty(const std::string& key, const EventValue& value);
    void CallInitializations();

    // ---- the event catalogue ----
    void TrackLevelProgressionStatus(LevelProgStatusType levelProgStatusType, int stage, const std::string& itemUsed,
                                     const std::string& itemUsedCost, const std::string& environment);
    void TrackLevelProgression(plat::sdk::ProgressionType progressionType, int stage, int levNum,
                               const std::string& environment);
    void TrackTransaction(int stageId, int amount, GameItemPurchaseSources gameItemPurchaseSources,
                          int currencyBalanceAfterTransaction, bool spending, PurchasableGameItemType spentToBuyItem,
                          GameEarningSource gameEarningSource);
    void TrackSpendingTransaction(GameItemPurchaseSources transactionSource, int amount, int currencyBalanceAfterSpent,
                                  PurchasableGameItemType purchasedGameItem, int stageId);
    void TrackEarningTransaction(GameItemPurchaseSources transactionSource, int amount, int currencyBalanceAfterEarning,
                                 GameEarningSource gameEarningSource, int stageId);
    void TrackGameItemPurchased(int stageID, PurchasableGameItemType purchasableGameItemType,
                                const std::string& itemName, int itemLevel, int itemCost,
                                GameItemPurchaseSources gameItemPurchaseSources);
    void TrackAdImpressionStatus(AdsImpressionStatusType adsImpressionStatusType, AdType adType,
                                 AdCallLocation adCallLocation, double revenue, const std::string& network,
                                 const std::optional<std::string>& adUnitId);
    void AdShown(AdType adType, AdCallLocation adCallLocation, const std::string& adUnitId,
                 const std::string& networkName);
    void TrackSettingChanges(int stageId);
    void TrackOfferInteractionStatus(InteractionStatusType interactionStatusType, PurchasableGameItemType offerType,
                                     int stageId);
    void TrackItemUnlocking(int stageID, PurchasableGameItemCategory upgradeType,
                            PurchasableGameItemType purchasableUpgrade, int upgradeLevel, int upgradeCost,
                            GameItemPurchaseSources gameItemPurchaseSources);
    void TrackTutorialStepStatus(int stageID, TutorialStepType tutorialStepType, int level);
    void InAppPurchased(const StoreProduct& product);

    // ---- logging ----
    void DebugLog(const std::string& message);
    void DebugLogError(const std::string& error);
    void DebugLogEvent(SDKType sdk, const std::string& eventName);
    void DebugLogEvent(SDKType sdk, const std::string& eventName, const EventDictionary& parameters);
    void DebugLogUserProperty(SDKType sdk, const std::string& key, const std::string& value);

    // ---- counters (read by tests and overlays) ----
    int SessionPlayTime() const { return _sessionPlayTime; }
    int TotalPlayTime() const { return _totalPlayTime; }
    int SessionCount() const { return _sessionCount; }
    int AdCount() const { return _adCount; }
    int OfferShownCount() const { return _offerShownCount; }
    int UserTransactionCountSoFar() const { return _userTransactionCountSoFar; }
    const std::vector<int>& AdCountsPerType() const { return _adCountsPerType; }

    // ---- engine hooks ----
    void on_create() override;
    void on_first_frame() override;
    void on_frame() override;
    void on_app_pause(bool paused) override;
    void on_destroy() override;

private:
    plat::Routine StartUp();
    void Save();
    void Emit(plat::LogLevel level, const std::string& line);

    static inline KZ::Hypercasual::System::SingleInstance<EventsTracker> s_Instance{};

    int _sessionPlayTime = 0;
    int _totalPlayTime = 0;
    int _sessionCount = 0;
    int _adCount = 0;
    int _offerShownCount = 0;
    int _userTransactionCountSoFar = 0;
    float _oneSecondTimer = 0;
    std::vector<int> _adCountsPerType;
    std::vector<int> _purchasableOfferShownCounts;
    bool _live = false;  // the registered instance (a duplicate saves nothing)
};

constexpr bool HasFlag(EventsTracker::SDKType set, EventsTracker::SDKType bit) {
    return (static_cast<int>(set) & static_cast<int>(bit)) != 0;
}

}  // namespace VeldrinMonetization::EventsTracking

// An empty companion component kept beside the tracker in the scene.
class EventsTrackerExtensions : public plat::Component {};
