#include "engine/android/JavaObject.h"

#include "engine/android/AndroidException.h"

namespace engine {

JavaObject::JavaObject(std::string className) : className_(std::move(className)) {}

void JavaObject::RegisterMethod(const std::string& name, JavaMethod::Body body, int parameterCount) {
    std::lock_guard lock(mutex_);
    methods_[name] = JavaMethod{std::move(body), parameterCount};
}

void JavaObject::UnregisterMethod(const std::string& name) {
    std::lock_guard lock(mutex_);
    methods_.erase(name);
}

bool JavaObject::HasMethod(const std::string& name) const {
    std::lock_guard lock(mutex_);
    return methods_.count(name) > 0;
}

std::vector<std::string> JavaObject::MethodNames() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (auto& [name, method] : methods_) names.push_back(name);
    return names;
}

JavaValue JavaObject::Invoke(const std::string& method, const JavaArgs& args) const {
    JavaMethod found;
    {
        std::lock_guard lock(mutex_);
        auto it = methods_.find(method);
        if (it == methods_.end())
            throw AndroidException("No method \"" + method + "\" on object of class " + className_);
        found = it->second;
    }
    // The body runs unlocked: it may call back into this object.
    if (found.parameterCount != JavaMethod::AnyParameterCount &&
        found.parameterCount != static_cast<int>(args.size()))
        throw AndroidException("No method \"" + method + "\" with " + std::to_string(args.size()) +
                               " parameters on object of class " + className_);
    if (!found.body) return {};
    return found.body(args);
}

void JavaObject::SetField(const std::string& name, JavaValue value) {
    std::lock_guard lock(mutex_);
    fields_[name] = std::move(value);
}

bool JavaObject::HasField(const std::string& name) const {
    std::lock_guard lock(mutex_);
    return fields_.count(name) > 0;
}

JavaValue JavaObject::GetField(const std::string& name) const {
    std::lock_guard lock(mutex_);
    auto it = fields_.find(name);
    if (it == fields_.end()) throw AndroidException("No field \"" + name + "\" on object of class " + className_);
    return it->second;
}

void JavaObject::Clear() {
    std::map<std::string, JavaMethod> methods;
    std::map<std::string, JavaValue> fields;
    {
        std::lock_guard lock(mutex_);
        methods.swap(methods_);
        fields.swap(fields_);
    }
    // Destroyed outside the lock: a captured object may hold this one.
}

}  // namespace engine
