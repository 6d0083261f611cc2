/*
 * Finds a pressable button by walking the engine's components and comparing listener method names;
 * the first matching button wins, so the order of the names gives no priority.
 */
#include "app/screen.h"

#include <algorithm>

#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/widget_group.h"

namespace app {

// The null test must come first, since the later ones dereference the pointer.
bool on_screen(const plat::Object* o) {
    return o && o->alive() && o->active_in_hierarchy() && plat::group_alpha(*o) > 0;
}

plat::Button* button_for(plat::Engine& engine, std::initializer_list<std::string_view> methods) {
    for (plat::Component* c : engine.components()) {
        auto* button = dynamic_cast<plat::Button*>(c);
        if (!button || !button->is_interactable() || !on_screen(&button->object())) continue;
        for (const auto& l : button->on_click.scene_listeners())
            if (std::find(methods.begin(), methods.end(), l.method) != methods.end()) return button;
    }
    return nullptr;
}

}  // namespace app
