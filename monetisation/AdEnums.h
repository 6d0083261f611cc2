/*
 * Defines each enum next to a PLAT_ENUM_NAMES line that lists its members again, in the same
 * namespace. The macro sees only the names passed to it, so a new or renamed member has to be
 * changed in both places. Renaming one also changes the text that analytics receives.
 */
#pragma once
// The ad and progression enumerations shared by the ad system, the revenue
// reporting and the events tracker. The first five are global; the economy and
// call-location enums belong to the events tracker's namespace. Each has the
// engine's name table: the analytics events spell members by their names.
#include "platform/core/enum_names.h"

enum class AdType { Banner = 0, Mrec = 1, Interstitial = 2, Rewarded = 3, AppOpen = 4, NativeAd = 5 };
PLAT_ENUM_NAMES(AdType, Banner, Mrec, Interstitial, Rewarded, AppOpen, NativeAd)

enum class AdsImpressionStatusType { Load = 0, Show = 1, Click = 2, Close = 3, Complete = 4 };
// The banner views report their opened event as Click and their closed event as Close; Show is
// reported separately by the code that shows the ad.
PLAT_ENUM_NAMES(AdsImpressionStatusType, Load, Show, Click, Close, Complete)

enum class LevelProgStatusType { Start = 0, Win = 1, Failed = 2, Quit = 3, Retry = 4 };
PLAT_ENUM_NAMES(LevelProgStatusType, Start, Win, Failed, Quit, Retry)

enum class InteractionStatusType { Shown = 0, Clicked = 1, Completed = 2 };
PLAT_ENUM_NAMES(InteractionStatusType, Shown, Clicked, Completed)

enum class ProgressStatusType { Started = 0, Completed = 1, Failed = 2 };
// Not interchangeable with LevelProgStatusType: 0 and 2 have like meanings in both, but Quit (3)
// and Retry (4) have no counterpart here.
PLAT_ENUM_NAMES(ProgressStatusType, Started, Completed, Failed)

namespace VeldrinMonetization::EventsTracking {

// The InLev_ members share names with obstacles but not numbers: InLev_BabyAngel is 10, while
// ObstacleName 10 is GoodFlower. Map between the two by member, never by a cast.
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
PLAT_ENUM_NAMES(AdCallLocation, None, Auto, Banner, LoadingScreen, AppUnpause, LevelEnd, PowerUpPurchase,
                CashMultiplier, UpgradeCard, Revive, InLev_BabyAngel, InLev_PrincessCrown, InLev_Fireworks,
                InLev_Seagways, InLev_BabyCart, InLev_RacingCar, InLev_Scooter, InLev_RollerSkates, InLev_Skateboard)

enum class GameItemPurchaseSources { RewardedAd = 0, Cash = 1, Diamonds = 2 };
PLAT_ENUM_NAMES(GameItemPurchaseSources, RewardedAd, Cash, Diamonds)

enum class GameEarningSource { None = 0, IdleIncomeExample = 1, LevelCash = 2, RewardedAd = 3, WinCash = 4 };
// RewardedAd is 3 here but 0 in GameItemPurchaseSources, so a value cannot be cast from one to the
// other.
PLAT_ENUM_NAMES(GameEarningSource, None, IdleIncomeExample, LevelCash, RewardedAd, WinCash)

enum class PurchasableGameItemType {
    Undefined = 0,
    VehicleUpgrade = 1,
    VehicleUnlock = 2,
    PowerUpExample = 3,
    UpgradeCard = 4
};
PLAT_ENUM_NAMES(PurchasableGameItemType, Undefined, VehicleUpgrade, VehicleUnlock, PowerUpExample, UpgradeCard)

enum class PurchasableGameItemCategory { Character = 0, Weapon = 1 };
// This enum has no None member, so a zero-initialized value already means Character.
PLAT_ENUM_NAMES(PurchasableGameItemCategory, Character, Weapon)

enum class TutorialStepType { None = 0, PlayerMoved = 1, FirstItemUnlocked = 2, SecondItemUnlocked = 3 };
PLAT_ENUM_NAMES(TutorialStepType, None, PlayerMoved, FirstItemUnlocked, SecondItemUnlocked)

}  // namespace VeldrinMonetization::EventsTracking
