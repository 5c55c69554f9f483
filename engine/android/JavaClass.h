#pragma once
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/android/JavaMethod.h"
#include "engine/android/JavaValue.h"

namespace engine {

// A class on the simulated Java side, found by its fully qualified name: static
// methods and static fields. Usable from any thread.
class JavaClass {
public:
    explicit JavaClass(std::string name);
    JavaClass(const JavaClass&) = delete;
    JavaClass& operator=(const JavaClass&) = delete;

    const std::string& Name() const { return name_; }

    // Returns *this so that registrations chain.
    JavaClass& RegisterStaticMethod(const std::string& name, JavaMethod::Body body,
                                    int parameterCount = JavaMethod::AnyParameterCount);
    void UnregisterStaticMethod(const std::string& name);
    bool HasStaticMethod(const std::string& name) const;

    // Throws AndroidException when the method is missing or takes another number of
    // parameters. Exceptions of the body reach the caller unchanged.
    JavaValue InvokeStatic(const std::string& method, const JavaArgs& args) const;

    JavaClass& SetStaticField(const std::string& name, JavaValue value);
    bool HasStaticField(const std::string& name) const;
    // Throws AndroidException when the field is missing.
    JavaValue GetStaticField(const std::string& name) const;

private:
    std::string name_;
    mutable std::mutex mutex_;
    std::map<std::string, JavaMethod> methods_;
    std::map<std::string, JavaValue> fields_;
};

}  // namespace engine
