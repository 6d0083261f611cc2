#pragma once
// The object names of the interface's buttons. They are part of the game's
// contract with whatever presses buttons without a touch screen (the headless
// player, tests, the ad decoration): keep them stable.
namespace content::ui::buttons {

// Main menu.
inline constexpr const char* Play = "PlayButton";
inline constexpr const char* OpenSettings = "SettingsButton";
// Upgrade cards: "<card>CardCashButton" and "<card>CardAdButton" for Health, Cash and Speed.
inline constexpr const char* HealthCardCash = "HealthCardCashButton";
inline constexpr const char* HealthCardAd = "HealthCardAdButton";
inline constexpr const char* CashCardCash = "CashCardCashButton";
inline constexpr const char* CashCardAd = "CashCardAdButton";
inline constexpr const char* SpeedCardCash = "SpeedCardCashButton";
inline constexpr const char* SpeedCardAd = "SpeedCardAdButton";
// Win panel: the plain reward, and the reward multiplied under the needle for a rewarded ad.
inline constexpr const char* NoAdCash = "NoAdCashButton";
inline constexpr const char* AdCash = "AdCashButton";
// Fail panel: skip the level for a rewarded ad, or play it again.
inline constexpr const char* Revive = "ReviveButton";
inline constexpr const char* Replay = "ReplayButton";
// Settings panel.
inline constexpr const char* SoundToggle = "SoundToggle";
inline constexpr const char* MusicToggle = "MusicToggle";
inline constexpr const char* HapticsToggle = "HapticsToggle";
inline constexpr const char* Feedback = "FeedbackButton";
inline constexpr const char* RestorePurchases = "RestorePurchasesButton";
inline constexpr const char* CloseSettings = "CloseSettingsButton";

}  // namespace content::ui::buttons
