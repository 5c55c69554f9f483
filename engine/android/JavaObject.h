#pragma once
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/android/JavaMethod.h"
#include "engine/android/JavaValue.h"

namespace engine {

// An object on the simulated Java side: a class name, instance methods registered
// by name and fields. Methods may be registered and called from any thread.
class JavaObject {
public:
    explicit JavaObject(std::string className);
    JavaObject(const JavaObject&) = delete;
    JavaObject& operator=(const JavaObject&) = delete;

    const std::string& ClassName() const { return className_; }

    void RegisterMethod(const std::string& name, JavaMethod::Body body,
                        int parameterCount = JavaMethod::AnyParameterCount);
    void UnregisterMethod(const std::string& name);
    bool HasMethod(const std::string& name) const;
    std::vector<std::string> MethodNames() const;

    // Runs the method; throws AndroidException when it is missing or takes another
    // number of parameters. Exceptions of the body reach the caller unchanged.
    JavaValue Invoke(const std::string& method, const JavaArgs& args) const;

    void SetField(const std::string& name, JavaValue value);
    bool HasField(const std::string& name) const;
    // Throws AndroidException when the field is missing.
    JavaValue GetField(const std::string& name) const;

    // Drops every method and field (the object itself stays, so handles to it stay valid).
    void Clear();

private:
    std::string className_;
    mutable std::mutex mutex_;
    std::map<std::string, JavaMethod> methods_;
    std::map<std::string, JavaValue> fields_;
};

}  // namespace engine
