#pragma once
// What outlives one run of the app process: the state held by the simulated
// services' remote side (remote-configuration values, received analytics events)
// and by the device itself. A relaunch keeps it; a fresh install does not.
#include <map>
#include <memory>
#include <typeindex>

namespace plat {

class OutsideWorld {
public:
    template <class T>
    T& get() {
        auto key = std::type_index(typeid(T));
        auto it = items_.find(key);
        if (it == items_.end()) it = items_.emplace(key, std::make_shared<Holder<T>>()).first;
        return static_cast<Holder<T>&>(*it->second).value;
    }

private:
    struct Base {
        virtual ~Base() = default;
    };
    template <class T>
    struct Holder : Base {
        T value{};
    };
    std::map<std::type_index, std::shared_ptr<Base>> items_;
};

}  // namespace plat
