#pragma once
// Base of the scene managers: one registered instance per class. The first
// instance created wins; a later duplicate destroys its whole object and never
// runs AwakeBehaviour. The registration is never cleared: after a scene reload a
// dead reference reads as none, so the new scene's copy takes over, while a
// manager kept across reloads stays registered and its new copies remove themselves.
#include "platform/core/process.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/engine.h"

namespace KZ::Hypercasual::System {

template <class T>
class AbstractSingleton : public plat::Component {
public:
    // The registered instance, or none before any instance of T has been created
    // (or after the registered one was destroyed). Using a none Instance raises
    // the engine's missing-reference error in the caller.
    static plat::Ref<T> Instance() { return s_Instance.get(); }

    virtual void AwakeBehaviour() = 0;

protected:
    void on_create() final {
        if (s_Instance.get()) {
            engine().destroy(object());
            return;
        }
        s_Instance = plat::Ref<T>(static_cast<T*>(this));
        AwakeBehaviour();
    }

private:
    static inline plat::ProcessStatic<plat::Ref<T>> s_Instance{};
};

}  // namespace KZ::Hypercasual::System
