/*
 * Builds a root object carrying the manager and hangs one child object under it for each widget,
 * storing references to them in the manager's fields before handing it back.
 */
#include "tests/support/interface_fixture.h"

#include "interface/UIManager.h"
#include "platform/scene/engine.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_group.h"

namespace testsupport {

UIManager& add_bare_interface(plat::Engine& e, const std::string& name, plat::Object* parent) {
    plat::Object& root = e.create_object(name, parent);
    auto& ui = root.add<UIManager>();
    auto text = [&](const char* n) { return plat::Ref<plat::Text>(&e.create_object(n, &root).add<plat::Text>()); };
    ui.mainCash = text("mainCash");
    ui.levelCash = text("levelCash");
    ui.winCash = text("winCash");
    ui.loseCash = text("loseCash");
    ui.versionText = text("versionText");
    ui.tutorialArrow = plat::Ref<plat::WidgetGroup>(&e.create_object("TutorialArrow", &root).add<plat::WidgetGroup>());
    plat::Object& offline = e.create_object("NoInternetPanel", &root);
    // Starts hidden, so the panel shows only once something activates it.
    offline.set_active(false);
    ui.noInternetPanel = offline.ref();
    // The component belongs to the root object, so the reference holds only as long as that object
    // lives.
    return ui;
}

}  // namespace testsupport
