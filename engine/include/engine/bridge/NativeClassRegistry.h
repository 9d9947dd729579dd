#pragma once
// The desktop stand-in for the platform's native classes: classes registered by name with
// methods called by name on boxed arguments, loaded by name as a platform class would be,
// and a current activity object that callers may fall back to.
//
//   auto& cls = NativeClassRegistry::Instance().Register("com.example.Bridge");
//   cls.Def("getChannel", [](const NativeArgs&) -> NativeValue { return std::string("common"); });
//   auto handle = NativeClassRegistry::Instance().LoadClass("com.example.Bridge");
//   std::string ch = NativeCast<std::string>(handle->Call("getChannel", {}));
//
// Registration and calls belong to the main thread; answers that come later go through
// NativeMessages.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bridge/NativeValue.h"

namespace engine {

// A native class (its static methods) or a native object (its instance methods).
class NativeObject {
public:
    using Method = std::function<NativeValue(const NativeArgs&)>;

    explicit NativeObject(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    // Adds or replaces a method.
    NativeObject& Def(std::string method, Method fn);
    bool HasMethod(std::string_view method) const;
    // The method itself (to wrap it), or an empty function.
    Method Find(std::string_view method) const;
    std::vector<std::string> MethodNames() const;

    // NativeError(NoSuchMethod) for an unknown method; an exception escaping the method
    // comes back as NativeError(Exception) carrying its message.
    NativeValue Call(std::string_view method, const NativeArgs& args) const;

private:
    std::string name_;
    std::map<std::string, Method, std::less<>> methods_;
};

class NativeClassRegistry {
public:
    static NativeClassRegistry& Instance();

    // A new empty class under the name, replacing any class of that name; add its methods
    // with Def. Handles loaded earlier keep the class they loaded.
    NativeObject& Register(std::string className);
    bool Unregister(std::string_view className);
    bool IsRegistered(std::string_view className) const;
    // Class loading: the class of that name, or NativeError(ClassNotFound).
    std::shared_ptr<NativeObject> LoadClass(std::string_view className) const;
    std::vector<std::string> ClassNames() const;

    // The current activity object; nothing until set.
    void SetCurrentActivity(std::shared_ptr<NativeObject> activity);
    std::shared_ptr<NativeObject> CurrentActivity() const;

    // Forgets every class and the activity.
    void Clear();

private:
    NativeClassRegistry() = default;
    mutable std::mutex mutex_;
    std::map<std::string, std::shared_ptr<NativeObject>, std::less<>> classes_;
    std::shared_ptr<NativeObject> activity_;
};

}  // namespace engine
