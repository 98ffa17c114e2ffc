#pragma once
// Single-instance base of the scene-resident managers: the first object to wake registers
// itself; later ones are reported and left alone. Never creates an instance.
#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/platform/Log.h"

namespace ZemraGame {

template <class T>
class MonoSingleton : public engine::Component {
public:
    // The registered instance, or null.
    static T* Instance() { return instance_; }

    // Subclasses that override Awake / OnDestroy call these first.
    void Awake() override {
        if (instance_ != nullptr) {
            engine::Log::Error("Get a second instance of this class" + FullName());
            return;
        }
        instance_ = static_cast<T*>(this);
    }
    void OnDestroy() override {
        // Only the registered instance clears the registration: a rejected second copy going
        // away must not orphan the first.
        if (instance_ == this) instance_ = nullptr;
    }

    static std::string FullName() {
        int status = 0;
        char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        std::string name = status == 0 && demangled != nullptr ? demangled : typeid(T).name();
        std::free(demangled);
        return name;
    }

protected:
    MonoSingleton() = default;
    MonoSingleton(const MonoSingleton& other) : engine::Component(other) {}
    ~MonoSingleton() override {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    static inline T* instance_ = nullptr;
};

}  // namespace ZemraGame
