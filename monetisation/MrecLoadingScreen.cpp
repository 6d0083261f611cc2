#include "monetisation/MrecLoadingScreen.h"

#include "framework/Data/DataConstants.h"
#include "monetisation/AB_TestValues.h"
#include "monetisation/AdsManager.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

using VeldrinMonetization::AdsManagement::AdsManager;
using VeldrinMonetization::EventsTracking::AdCallLocation;

void MrecLoadingScreen::on_create() {
    _instance = plat::Ref<MrecLoadingScreen>(this);
    // Only the first scene load of the process comes this early.
    _firstTimeLoad = StartLoading(isLoading);
}

void MrecLoadingScreen::on_first_frame() {
    _mrecShown = false;
    if (_firstTimeLoad) {
        End();  // the splash screen covers the first load
        return;
    }
    object().set_as_last_sibling();
    if (showMrec) {
        _mrecShown = true;
        AdsManager::Instance()->ShowMrec(AdCallLocation::LoadingScreen);
    }
}

void MrecLoadingScreen::on_frame() {
    if (isLoading && FillStep(static_cast<float>(engine().time().delta()))) End();
}

void MrecLoadingScreen::End() {
    isLoading = false;
    _instance = plat::Ref<MrecLoadingScreen>();
    if (!_firstTimeLoad || invokeScreenEndFirstTime) onLoadingScreenEnded();
    if (_mrecShown) {
        // Strictly above the starting level here, where the other two places test "at least".
        if (AB_TestValues::InterstitialCallLocation() == InterstitialCallLocations::AfterMrec &&
            KZ::Hypercasual::Data::DataConstants::LevelCalculation() > AB_TestValues::InterstitialStartingLevel())
            AdsManager::Instance()->PlayInterstitialAd(AdCallLocation::LevelEnd);
        AdsManager::Instance()->HideMrec();  // brings the banner back when it showed before
    }
    engine().destroy(object());
}
