#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/android/JavaObject.h"
#include "engine/android/JavaValue.h"

namespace engine {

// The Android bridge as the system sees it. Calls go to Java-side objects and
// classes by name; on Linux a simulated device serves them.
class AndroidBridge {
public:
    // The player's static reference to the current activity; nullptr when absent.
    static std::shared_ptr<JavaObject> CurrentActivity();

    // Instance and static calls by name. Throw AndroidException when the object is
    // null, or the class or method is missing, or the Java side fails.
    static JavaValue Call(const std::shared_ptr<JavaObject>& object, const std::string& method, JavaArgs args = {});
    static JavaValue CallStaticMethod(const std::string& className, const std::string& method, JavaArgs args = {});
    static JavaValue GetStaticField(const std::string& className, const std::string& field);
    // What taking a handle to a named class checks: throws AndroidException when no
    // class has that name.
    static void RequireClass(const std::string& className);

    // Typed views of results (the Java side's null gives nullopt / defaults).
    static std::optional<std::string> AsString(const JavaValue& v);
    static int32_t AsInt(const JavaValue& v);
    static bool AsBool(const JavaValue& v);

    // Runs the function on the activity's user-interface thread.
    static void RunOnUiThread(std::function<void()> work);

    // Native callbacks: send-message to a scene object by name with one text,
    // delivered on the main thread in a later frame.
    static void SendMessageToObject(const std::string& objectName, const std::string& method, const std::string& text);
};

}  // namespace engine
