#pragma once
// The bridge to native components, as the game reaches them on a device: classes bound by
// their full name, static and instance methods called by name, and messages sent back to a
// named object of the scene. On the desktop the classes are stand-ins registered at start-up.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/native/NativeValue.h"

namespace engine {

// Components that receive native messages (the device sends them by object name).
class NativeMessageReceiver {
public:
    virtual ~NativeMessageReceiver() = default;
    virtual void OnNativeMessage(const std::string& method, const std::string& payload) = 0;
};

// A bound class: static methods by name. Invalid when the class does not exist.
class NativeClass {
public:
    using Statics = std::function<NativeValue(const std::string& method, const NativeArgs& args)>;
    NativeClass() = default;
    NativeClass(std::string name, Statics statics) : name_(std::move(name)), statics_(std::move(statics)) {}
    bool valid() const { return static_cast<bool>(statics_); }
    const std::string& name() const { return name_; }
    // Monostate (logged) when the class is missing.
    NativeValue CallStatic(const std::string& method, const NativeArgs& args = {}) const;

private:
    std::string name_;
    Statics statics_;
};

class NativeBridge {
public:
    static NativeBridge& Instance();

    void RegisterClass(std::string className, NativeClass::Statics statics);
    void UnregisterClass(std::string_view className);
    // An invalid class (logged) when nothing of that name exists, as a missing plugin.
    NativeClass Bind(std::string_view className) const;

    // Calls a method on a native instance; monostate (logged) when the handle is empty.
    static NativeValue Call(const std::shared_ptr<NativeObject>& object, const std::string& method,
                            const NativeArgs& args = {});

    // From any thread: delivers `method(payload)` on the main thread, before the next Update, to
    // every receiver component of the first active object named `objectName`.
    void SendMessage(std::string objectName, std::string method, std::string payload);

    void Reset();

private:
    NativeBridge() = default;
    mutable std::mutex mutex_;
    std::map<std::string, NativeClass::Statics, std::less<>> classes_;
};

}  // namespace engine
