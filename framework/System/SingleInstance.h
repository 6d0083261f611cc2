#pragma once
// The one rule of the game's managers: the first instance to register wins, and a
// later one, while the registered one lives, destroys its whole object. The
// registration is never cleared: once the registered instance has died (a scene
// reload took it) the next one to register takes over, while a manager kept across
// reloads stays registered and the copies each reload brings remove themselves.
// Every manager holds one of these under the name its callers use.
#include "platform/core/process.h"
#include "platform/core/ref.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace KZ::Hypercasual::System {

// Where the winner of a registration lives.
enum class Lifetime {
    Scene,         // with the scene that holds it
    Kept,          // kept across scene reloads where it stands
    DetachedKept,  // moved to the scene root first, then kept across reloads
};

template <class T>
class SingleInstance {
public:
    // The registered instance; none before one registers and once it has died.
    plat::Ref<T> get() const { return slot_.get(); }

    // Registers `self` by the rule above; a duplicate gets false, its object destroyed.
    bool Register(T& self, Lifetime lifetime = Lifetime::Scene) {
        if (T* current = slot_.get().get(); current && current != &self) {
            self.engine().destroy(self.object());
            return false;
        }
        slot_ = plat::Ref<T>(&self);
        if (lifetime == Lifetime::DetachedKept) self.object().set_parent(nullptr);
        if (lifetime != Lifetime::Scene) self.engine().keep_across_reloads(self.object());
        return true;
    }

private:
    plat::ProcessStatic<plat::Ref<T>> slot_{};
};

}  // namespace KZ::Hypercasual::System
