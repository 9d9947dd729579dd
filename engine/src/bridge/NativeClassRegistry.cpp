/*
 * Lets code look up named objects at run time and call their methods by string, with arguments and
 * results carried as NativeValue. Classes are registered and given methods through Def; callers
 * fetch them with LoadClass and run them with Call. Failures surface as NativeError, whose kind
 * tells a missing class, a missing method and a failing method apart. One mutex guards the class
 * map and the current activity, but not the methods inside an object.
 */
#include "engine/bridge/NativeClassRegistry.h"

namespace engine {

const char* NativeTypeName(const NativeValue& v) {
    // Indexed by the variant's active alternative, so the order must match that of NativeValue's
    // types.
    static const char* const kNames[] = {"none", "bool", "int", "long", "double", "string", "map"};
    return kNames[v.index()];
}

NativeObject& NativeObject::Def(std::string method, Method fn) {
    methods_[std::move(method)] = std::move(fn);
    return *this;
}

bool NativeObject::HasMethod(std::string_view method) const { return methods_.find(method) != methods_.end(); }

NativeObject::Method NativeObject::Find(std::string_view method) const {
    auto it = methods_.find(method);
    // Returns a copy of the function, or an empty one when the name is unknown, so the result must
    // be tested before it is called.
    return it == methods_.end() ? Method{} : it->second;
}

std::vector<std::string> NativeObject::MethodNames() const {
    std::vector<std::string> out;
    for (auto& [k, v] : methods_) out.push_back(k);
    return out;
}

NativeValue NativeObject::Call(std::string_view method, const NativeArgs& args) const {
    auto it = methods_.find(method);
    // A name defined with an empty function counts as missing too.
    if (it == methods_.end() || !it->second)
        throw NativeError(NativeError::Kind::NoSuchMethod, "no method '" + std::string(method) + "' on " + name_);
    try {
        return it->second(args);
    } catch (const NativeError&) {
        // Passed on unchanged so that its kind survives; the handlers below wrap everything else
        // as Exception, prefixed with class and method.
        throw;
    } catch (const std::exception& e) {
        throw NativeError(NativeError::Kind::Exception, name_ + "." + std::string(method) + ": " + e.what());
    } catch (...) {
        throw NativeError(NativeError::Kind::Exception, name_ + "." + std::string(method) + ": unknown exception");
    }
}

NativeClassRegistry& NativeClassRegistry::Instance() {
    static NativeClassRegistry r;
    return r;
}

NativeObject& NativeClassRegistry::Register(std::string className) {
    auto cls = std::make_shared<NativeObject>(className);
    std::lock_guard lock(mutex_);
    // Registering a name again replaces its object, while holders of the old shared pointer keep
    // the old one. The returned reference does not own the object, so it is good only while the
    // registry or someone else holds it.
    classes_[std::move(className)] = cls;
    return *cls;
}

bool NativeClassRegistry::Unregister(std::string_view className) {
    std::lock_guard lock(mutex_);
    auto it = classes_.find(className);
    if (it == classes_.end()) return false;
    classes_.erase(it);
    return true;
}

bool NativeClassRegistry::IsRegistered(std::string_view className) const {
    std::lock_guard lock(mutex_);
    return classes_.find(className) != classes_.end();
}

std::shared_ptr<NativeObject> NativeClassRegistry::LoadClass(std::string_view className) const {
    std::lock_guard lock(mutex_);
    auto it = classes_.find(className);
    if (it == classes_.end())
        throw NativeError(NativeError::Kind::ClassNotFound, "class not found: " + std::string(className));
    // Sharing ownership keeps the object alive for the caller even if the class is unregistered
    // during a call.
    return it->second;
}

std::vector<std::string> NativeClassRegistry::ClassNames() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (auto& [k, v] : classes_) out.push_back(k);
    return out;
}

void NativeClassRegistry::SetCurrentActivity(std::shared_ptr<NativeObject> activity) {
    std::lock_guard lock(mutex_);
    activity_ = std::move(activity);
}

std::shared_ptr<NativeObject> NativeClassRegistry::CurrentActivity() const {
    std::lock_guard lock(mutex_);
    return activity_;
}

void NativeClassRegistry::Clear() {
    std::lock_guard lock(mutex_);
    classes_.clear();
    activity_.reset();
}

}  // namespace engine
