// The settings panel (sound, music and haptics toggles, feedback, restore of
// purchases, the version line) and the no-internet panel that covers the game
// while the connection is gone.
#include "content/ui/button_names.h"
#include "content/ui/sprites.h"
#include "content/ui/ui_parts.h"
#include "content/ui/widgets.h"
#include "interface/PanelManager.h"
#include "interface/UIManager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace content::ui {

namespace {
// A toggle passes its own face to its handler; start-up replays each toggle
// once, so there is exactly one per setting.
plat::Button& toggle(plat::Engine& e, plat::Object& body, const char* name, const char* label, float y, UIManager& ui,
                     const char* handler) {
    plat::Image& face = image(e, body, name, {150, y}, {180, 90}, "ToggleOn");
    auto& b = face.object().add<plat::Button>();
    b.on_click.bind(ui, handler, plat::Ref<plat::Component>(&face));
    text(e, body, std::string(name) + "Label", {-150, y}, label, 44);
    return b;
}
}  // namespace

void add_settings_panel(plat::Engine& e, plat::Object& root, UIManager& ui) {
    PanelManager& p = panel(e, root, "SettingsPanel", PanelType::Settings);
    // The pause comes once the panel has fully opened (the body's pop and its
    // settle, the background's fade: 0.6 s): the pops run in game time, and an
    // earlier pause would freeze the panel half grown.
    p.pauseGameDelay = 0.7f;
    plat::Object& body = body_of(p);
    text(e, body, "Title", {0, 545}, "SETTINGS", 64);
    ui.toggleButtons = {
        plat::Ref<plat::Button>(&toggle(e, body, buttons::SoundToggle, "SOUND", 300, ui, "SoundToggle")),
        plat::Ref<plat::Button>(&toggle(e, body, buttons::MusicToggle, "MUSIC", 150, ui, "MusicToggle")),
        plat::Ref<plat::Button>(&toggle(e, body, buttons::HapticsToggle, "VIBRATION", 0, ui, "HapticsToggle")),
    };
    caption(e, button(e, body, buttons::Feedback, {0, -200}, {520, 110}, ui, "Feedback", {}, sprites::ButtonSecondary),
            "FEEDBACK");
    caption(e,
            button(e, body, buttons::RestorePurchases, {0, -340}, {520, 110}, ui, "RestorePurchases", {},
                   sprites::ButtonSecondary),
            "RESTORE PURCHASES");
    plat::Button& close = button(e, body, buttons::CloseSettings, {370, 550}, {100, 100}, ui, "CloseSettingPanel", {},
                                 sprites::IconButton);
    button_icon(e, close, "Cross", sprites::Close, {}, 60);
    ui.versionText = plat::Ref<plat::Text>(&text(e, body, "versionText", {0, -560}));
    ui.settings = plat::Ref<PanelManager>(&p);
    ui.SettingPanel = ui.settings;
}

void add_no_internet_panel(plat::Engine& e, plat::Object& root, UIManager& ui) {
    plat::Object& o = rect(e, root, "NoInternetPanel", {}, {1080, 1920}).object();
    image(e, o, "Blocker", {}, {1080, 1920}, "").set_color({0, 0, 0, 0.7f});
    text(e, o, "Message", {0, 100}, "NO INTERNET CONNECTION", 52);
    text(e, o, "Hint", {0, -20}, "Please check your connection");
    o.set_active(false);
    ui.noInternetPanel = o.ref();
}

}  // namespace content::ui
