#pragma once
// Base of the scene managers: one registered instance per class, by the rule of
// SingleInstance, claimed when the instance is created. A duplicate never runs
// AwakeBehaviour.
#include "framework/System/SingleInstance.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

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
        if (s_Instance.Register(static_cast<T&>(*this))) AwakeBehaviour();
    }

private:
    static inline SingleInstance<T> s_Instance{};
};

}  // namespace KZ::Hypercasual::System
