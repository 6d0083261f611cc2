#pragma once
// The ad and progression enumerations shared by the ad system, the revenue
// reporting and the events tracker. The first five are global; the economy and
// call-location enums belong to the events tracker's namespace.
#include "monetisation/EnumMembers.h"

enum class AdType { Banner = 0, Mrec = 1, Interstitial = 2, Rewarded = 3, AppOpen = 4, NativeAd = 5 };
enum class AdsImpressionStatusType { Load = 0, Show = 1, Click = 2, Close = 3, Complete = 4 };
enum class LevelProgStatusType { Start = 0, Win = 1, Failed = 2, Quit = 3, Retry = 4 };
enum class InteractionStatusType { Shown = 0, Clicked = 1, Completed = 2 };
enum class ProgressStatusType { Started = 0, Completed = 1, Failed = 2 };

namespace VeldrinMonetization::EventsTracking {

enum class AdCallLocation {
    None = 0,
    Auto = 1,
    Banner = 2,
    LoadingScreen = 3,
    AppUnpause = 4,
    LevelEnd = 5,
    PowerUpPurchase = 6,
    CashMultiplier = 7,
    UpgradeCard = 8,
    Revive = 9,
    InLev_BabyAngel = 10,
    InLev_PrincessCrown = 11,
    InLev_Fireworks = 12,
    InLev_Seagways = 13,
    InLev_BabyCart = 14,
    InLev_RacingCar = 15,
    InLev_Scooter = 16,
    InLev_RollerSkates = 17,
    InLev_Skateboard = 18
};
enum class GameItemPurchaseSources { RewardedAd = 0, Cash = 1, Diamonds = 2 };
enum class GameEarningSource { None = 0, IdleIncomeExample = 1, LevelCash = 2, RewardedAd = 3, WinCash = 4 };
enum class PurchasableGameItemType {
    Undefined = 0,
    VehicleUpgrade = 1,
    VehicleUnlock = 2,
    PowerUpExample = 3,
    UpgradeCard = 4
};
enum class PurchasableGameItemCategory { Character = 0, Weapon = 1 };
enum class TutorialStepType { None = 0, PlayerMoved = 1, FirstItemUnlocked = 2, SecondItemUnlocked = 3 };

}  // namespace VeldrinMonetization::EventsTracking

namespace VeldrinMonetization {

template <>
struct EnumMembers<AdType> {
    static constexpr std::array<std::pair<AdType, std::string_view>, 6> list{{{AdType::Banner, "Banner"},
                                                                              {AdType::Mrec, "Mrec"},
                                                                              {AdType::Interstitial, "Interstitial"},
                                                                              {AdType::Rewarded, "Rewarded"},
                                                                              {AdType::AppOpen, "AppOpen"},
                                                                              {AdType::NativeAd, "NativeAd"}}};
};
template <>
struct EnumMembers<AdsImpressionStatusType> {
    using E = AdsImpressionStatusType;
    static constexpr std::array<std::pair<E, std::string_view>, 5> list{
        {{E::Load, "Load"}, {E::Show, "Show"}, {E::Click, "Click"}, {E::Close, "Close"}, {E::Complete, "Complete"}}};
};
template <>
struct EnumMembers<LevelProgStatusType> {
    using E = LevelProgStatusType;
    static constexpr std::array<std::pair<E, std::string_view>, 5> list{
        {{E::Start, "Start"}, {E::Win, "Win"}, {E::Failed, "Failed"}, {E::Quit, "Quit"}, {E::Retry, "Retry"}}};
};
template <>
struct EnumMembers<InteractionStatusType> {
    using E = InteractionStatusType;
    static constexpr std::array<std::pair<E, std::string_view>, 3> list{
        {{E::Shown, "Shown"}, {E::Clicked, "Clicked"}, {E::Completed, "Completed"}}};
};
template <>
struct EnumMembers<ProgressStatusType> {
    using E = ProgressStatusType;
    static constexpr std::array<std::pair<E, std::string_view>, 3> list{
        {{E::Started, "Started"}, {E::Completed, "Completed"}, {E::Failed, "Failed"}}};
};
template <>
struct EnumMembers<EventsTracking::AdCallLocation> {
    using E = EventsTracking::AdCallLocation;
    static constexpr std::array<std::pair<E, std::string_view>, 19> list{
        {{E::None, "None"},
         {E::Auto, "Auto"},
         {E::Banner, "Banner"},
         {E::LoadingScreen, "LoadingScreen"},
         {E::AppUnpause, "AppUnpause"},
         {E::LevelEnd, "LevelEnd"},
         {E::PowerUpPurchase, "PowerUpPurchase"},
         {E::CashMultiplier, "CashMultiplier"},
         {E::UpgradeCard, "UpgradeCard"},
         {E::Revive, "Revive"},
         {E::InLev_BabyAngel, "InLev_BabyAngel"},
         {E::InLev_PrincessCrown, "InLev_PrincessCrown"},
         {E::InLev_Fireworks, "InLev_Fireworks"},
         {E::InLev_Seagways, "InLev_Seagways"},
         {E::InLev_BabyCart, "InLev_BabyCart"},
         {E::InLev_RacingCar, "InLev_RacingCar"},
         {E::InLev_Scooter, "InLev_Scooter"},
         {E::InLev_RollerSkates, "InLev_RollerSkates"},
         {E::InLev_Skateboard, "InLev_Skateboard"}}};
};
template <>
struct EnumMembers<EventsTracking::GameItemPurchaseSources> {
    using E = EventsTracking::GameItemPurchaseSources;
    static constexpr std::array<std::pair<E, std::string_view>, 3> list{
        {{E::RewardedAd, "RewardedAd"}, {E::Cash, "Cash"}, {E::Diamonds, "Diamonds"}}};
};
template <>
struct EnumMembers<EventsTracking::GameEarningSource> {
    using E = EventsTracking::GameEarningSource;
    static constexpr std::array<std::pair<E, std::string_view>, 5> list{{{E::None, "None"},
                                                                         {E::IdleIncomeExample, "IdleIncomeExample"},
                                                                         {E::LevelCash, "LevelCash"},
                                                                         {E::RewardedAd, "RewardedAd"},
                                                                         {E::WinCash, "WinCash"}}};
};
template <>
struct EnumMembers<EventsTracking::PurchasableGameItemType> {
    using E = EventsTracking::PurchasableGameItemType;
    static constexpr std::array<std::pair<E, std::string_view>, 5> list{{{E::Undefined, "Undefined"},
                                                                         {E::VehicleUpgrade, "VehicleUpgrade"},
                                                                         {E::VehicleUnlock, "VehicleUnlock"},
                                                                         {E::PowerUpExample, "PowerUpExample"},
                                                                         {E::UpgradeCard, "UpgradeCard"}}};
};
template <>
struct EnumMembers<EventsTracking::PurchasableGameItemCategory> {
    using E = EventsTracking::PurchasableGameItemCategory;
    static constexpr std::array<std::pair<E, std::string_view>, 2> list{
        {{E::Character, "Character"}, {E::Weapon, "Weapon"}}};
};
template <>
struct EnumMembers<EventsTracking::TutorialStepType> {
    using E = EventsTracking::TutorialStepType;
    static constexpr std::array<std::pair<E, std::string_view>, 4> list{
        {{E::None, "None"},
         {E::PlayerMoved, "PlayerMoved"},
         {E::FirstItemUnlocked, "FirstItemUnlocked"},
         {E::SecondItemUnlocked, "SecondItemUnlocked"}}};
};

}  // namespace VeldrinMonetization
