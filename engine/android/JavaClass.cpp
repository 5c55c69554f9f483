#include "engine/android/JavaClass.h"

#include "engine/android/AndroidException.h"

namespace engine {

JavaClass::JavaClass(std::string name) : name_(std::move(name)) {}

JavaClass& JavaClass::RegisterStaticMethod(const std::string& name, JavaMethod::Body body, int parameterCount) {
    std::lock_guard lock(mutex_);
    methods_[name] = JavaMethod{std::move(body), parameterCount};
    return *this;
}

void JavaClass::UnregisterStaticMethod(const std::string& name) {
    std::lock_guard lock(mutex_);
    methods_.erase(name);
}

bool JavaClass::HasStaticMethod(const std::string& name) const {
    std::lock_guard lock(mutex_);
    return methods_.count(name) > 0;
}

JavaValue JavaClass::InvokeStatic(const std::string& method, const JavaArgs& args) const {
    JavaMethod found;
    {
        std::lock_guard lock(mutex_);
        auto it = methods_.find(method);
        if (it == methods_.end()) throw AndroidException("No static method \"" + method + "\" in class " + name_);
        found = it->second;
    }
    if (found.parameterCount != JavaMethod::AnyParameterCount &&
        found.parameterCount != static_cast<int>(args.size()))
        throw AndroidException("No static method \"" + method + "\" with " + std::to_string(args.size()) +
                               " parameters in class " + name_);
    if (!found.body) return {};
    return found.body(args);
}

JavaClass& JavaClass::SetStaticField(const std::string& name, JavaValue value) {
    std::lock_guard lock(mutex_);
    fields_[name] = std::move(value);
    return *this;
}

bool JavaClass::HasStaticField(const std::string& name) const {
    std::lock_guard lock(mutex_);
    return fields_.count(name) > 0;
}

JavaValue JavaClass::GetStaticField(const std::string& name) const {
    std::lock_guard lock(mutex_);
    auto it = fields_.find(name);
    if (it == fields_.end()) throw AndroidException("No static field \"" + name + "\" in class " + name_);
    return it->second;
}

}  // namespace engine
