// The mediation adapter's banner and MREC: created once when the SDK starts and
// kept for the process; the adapter's own flags follow its show, hide and destroy
// calls, and a call in the wrong state says so and does nothing.
#include <algorithm>
#include <cstdio>

#include "monetisation/AdNetworkAppLovin.h"
#include "monetisation/AdsSetting.h"
#include "monetisation/RevenueManager.h"
#include "monetisation/VD_Extensions.h"
#include "platform/core/utf8.h"
#include "platform/device/device.h"
#include "platform/scene/engine.h"

namespace VeldrinMonetization::AdsManagement {

using plat::sdk::AdFormat;
using Status = AdsImpressionStatusType;

AdNetworkAppLovin::MrecPoint AdNetworkAppLovin::CustomMrecPoint(float pointX, float pointY, float density, float width,
                                                                float height, float safeHeight) {
    // Only the inset term uses the clamped value; the other terms take pointX and pointY as given,
    // even outside 0 to 1.
    const float c = std::clamp(pointY, 0.0f, 1.0f);
    // The width goes from pixels to density-independent units, then the offset grows with the
    // fraction: pointX 0.5 on a 1080 pixel screen of density 2 gives 270 - 75 = 195.
    const float x = pointX * width / density - 150.0f * pointX;
    // A quarter of the height outside the safe area, times the density: height 1920, safe height
    // 1800 and density 2 give 60, and a screen without insets gives 0.
    const float a = density * ((height - safeHeight) * 0.25f);
    // The bracket runs from -a at the top through 0 at the middle to +a at the bottom, so with a =
    // 60 the fractions 0, 0.5 and 1 shift y by -60, 0 and 60.
    const float y = pointY * height / density + (c * 2.0f * a - a) + 250.0f * pointY;
    return {x, y};
}

// ---- banner ----

void AdNetworkAppLovin::SetUpBanner() {
    // isInitialized must be set before this runs; otherwise neither the handlers nor the banner
    // exist afterwards.
    if (!isInitialized) {
        VD_Extensions::LogDebug("Applovin: Not Initialized in Banner Request");
        return;
    }
    // The handlers are added before the banner is created, so an event that follows its creation
    // finds them in place.
    auto& ev = Sdk().events(AdFormat::Banner);
    // This handler touches no member of the adapter, so it needs no WhileAlive guard, unlike the
    // click and collapse handlers.
    ev.revenue_paid.add(
        [](const std::string&, const Info& info) { RevenueManager::ReportRevenue_Applovin(info, AdType::Banner); },
        this);
    ev.loaded.add(this, &AdNetworkAppLovin::OnBannerLoaded);
    ev.clicked.add(WhileAlive([](AdNetworkAppLovin& me, const std::string&, const Info& info) {
                       me.Report(Status::Click, AdType::Banner, info.network_name);
                   }),
                   this);
    ev.collapsed.add(WhileAlive([](AdNetworkAppLovin& me, const std::string&, const Info& info) {
                         me.Report(Status::Close, AdType::Banner, info.network_name);
                     }),
                     this);
    VD_Extensions::LogDebug("Applovin: Initializing & Creating Banner");
    Sdk().create_banner(_bannerID, plat::sdk::AdViewPosition::BottomCenter);
    Sdk().set_banner_background_color(_bannerID, plat::Color::clear());
}

void AdNetworkAppLovin::OnBannerLoaded(const std::string&, const Info& info) {
    // Kept because ShowBanner gets no ad info from the SDK and reports its show under this name.
    _lastBannerLoadedNetwork = info.network_name;
    Report(Status::Load, AdType::Banner, info.network_name);
    // Another network may be the one chosen for banners; a load here then must not make the
    // manager show one.
    if (AdNetworkHost::Settings().bannerAdSdkType == AdSdkType::Applovin) AdNetworkHost::Live().CheckShowBannerOnLoad();
}

void AdNetworkAppLovin::ShowBanner() {
    VD_Extensions::LogDebug("Applovin: Banner Called");
    if (!isInitialized) {
        VD_Extensions::LogDebug("Applovin : Not initialized");
        return;
    }
    if (_bannerStatus) {
        VD_Extensions::LogError("Banner is already visible, still trying to call Banner");
        return;
    }
    VD_Extensions::LogDebug("Applovin: Showing Banner");
    // Both flags change together: the adapter's own guards its next call, the shared one tells the
    // manager and the other network that a banner is up.
    _bannerStatus = true;
    AdNetworkHost::BannerIsVisible = true;
    Sdk().show_banner(_bannerID);
    // The name comes from the last load, so a show before the first load reports an empty network
    // name.
    Report(Status::Show, AdType::Banner, _lastBannerLoadedNetwork);
}

void AdNetworkAppLovin::HideBanner() {
    if (!_bannerStatus) {
        VD_Extensions::LogError("Banner is not visible, still trying to Hide it");
        return;
    }
    // Clearing the flag lets a later ShowBanner through; the banner itself stays created and needs
    // no new set-up.
    _bannerStatus = false;
    AdNetworkHost::BannerIsVisible = false;
    Sdk().hide_banner(_bannerID);
}

void AdNetworkAppLovin::DestroyBanner() {
    if (!_bannerStatus) {
        VD_Extensions::LogError("Banner is not visible, still trying to Destroy it");
        return;
    }
    _bannerStatus = false;
    Sdk().destroy_banner(_bannerID);
}

// ---- MREC ----

void AdNetworkAppLovin::SetUpMrec() {
    if (!isInitialized) {
        VD_Extensions::LogDebug("Applovin: Not Initialized in MREC Request");
        return;
    }
    auto& ev = Sdk().events(AdFormat::Mrec);
    // Expanding reports a load and then a show, both under the name kept by OnMrecLoaded, not the
    // one in the event's own info.
    ev.expanded.add(WhileAlive([](AdNetworkAppLovin& me, const std::string&, const Info&) {
                        me.Report(Status::Load, AdType::Mrec, me._lastMrecLoadedNetwork);
                        me.Report(Status::Show, AdType::Mrec, me._lastMrecLoadedNetwork);
                    }),
                    this);
    ev.clicked.add(WhileAlive([](AdNetworkAppLovin& me, const std::string&, const Info&) {
                       me.Report(Status::Click, AdType::Mrec, me._lastMrecLoadedNetwork);
                   }),
                   this);
    ev.collapsed.add(WhileAlive([](AdNetworkAppLovin& me, const std::string&, const Info&) {
                         me.Report(Status::Close, AdType::Mrec, me._lastMrecLoadedNetwork);
                     }),
                     this);
    ev.revenue_paid.add(
        [](const std::string&, const Info& info) { RevenueManager::ReportRevenue_Applovin(info, AdType::Mrec); }, this);
    ev.load_failed.add(this, &AdNetworkAppLovin::OnMrecLoadFailed);
    ev.loaded.add(this, &AdNetworkAppLovin::OnMrecLoaded);
    VD_Extensions::LogDebug("Applovin: Initializing & Creating MRec");
    const AdsSetting& s = AdNetworkHost::Settings();
    // A named position from the settings goes straight to the SDK; only the custom setting needs
    // the screen's measures.
    if (!s.useCustomApplovinMrecPos) {
        Sdk().create_mrec(_mrecID, s.applovinMrecPos);
        return;
    }
    // The SDK supplies the density and the device the sizes. They are read once here, so a later
    // change of the screen does not move the MREC by itself.
    const auto& screen = engine().service<plat::Device>().screen();
    const MrecPoint p = CustomMrecPoint(s.screenRectPointX, s.screenRectPointY, Sdk().screen_density(),
                                        static_cast<float>(screen.width), static_cast<float>(screen.height),
                                        static_cast<float>(screen.safe_area_height));
    Sdk().create_mrec(_mrecID, p.x, p.y);
}

void AdNetworkAppLovin::OnMrecLoaded(const std::string&, const Info& info) {
    // The name must be stored before the expand, click and collapse events arrive, since their
    // reports read it.
    _lastMrecLoadedNetwork = info.network_name;
    Report(Status::Load, AdType::Mrec, _lastMrecLoadedNetwork);
}

// A failed load is only logged: no flag changes, no report goes out and no new load is requested
// here.
void AdNetworkAppLovin::OnMrecLoadFailed(const std::string&, const Error& error) {
    engine().log().error("MAX MREC FAILED : " + std::to_string(error.code) + " " + plat::printable(error.message));
}

void AdNetworkAppLovin::ShowMrec() {
    engine().log().info(std::string("ShowMREC: MREC STATUS: ") + (_mrecStatus ? "True" : "False"));
    if (_mrecStatus) return;
    // Done before _mrecStatus is set: should the manager call HideMrec on this adapter meanwhile,
    // it finds false and does nothing. Live() raises without a manager, and the flags are then
    // still unchanged.
    AdNetworkHost::Live().HideAllBanners(true, false);
    _mrecStatus = true;
    AdNetworkHost::MrecIsVisible = true;
    Sdk().show_mrec(_mrecID);
}

void AdNetworkAppLovin::HideMrec() {
    engine().log().info(std::string("MREC STATUS: ") + (_mrecStatus ? "True" : "False"));
    // A hide with nothing showing returns without an error line, so callers may hide the MREC
    // without checking first.
    if (!_mrecStatus) return;
    _mrecStatus = false;
    AdNetworkHost::MrecIsVisible = false;
    Sdk().hide_mrec(_mrecID);
}

void AdNetworkAppLovin::DestroyMrec() {
    // Only a visible MREC is destroyed; after HideMrec the flag is false, so the call ends here
    // and the view stays.
    if (!_mrecStatus) {
        VD_Extensions::LogError("MREC is not visible, still trying to Destroy it");
        return;
    }
    _mrecStatus = false;
    Sdk().destroy_mrec(_mrecID);
}

}  // namespace VeldrinMonetization::AdsManagement
