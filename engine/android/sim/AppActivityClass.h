#pragma once
#include <string>

namespace engine {

// The app's own Android activity class as it lives on the simulated device: its static
// methods with their parameter counts (every parameter a string) and results. Calls
// land in the device's call log. "getLoginType" and "GetGGADID" answer what the device
// profile sets under "appActivity" ({"loginType": text, "ggAdId": text}, null or
// missing for a null string); a method named in "appActivity"."throwing" fails as a
// Java exception would.
class AppActivityClass {
public:
    // Registers the class under this name (again, when it already is).
    static void Install(const std::string& className);
    // Under the profile's "appActivity"."className", else defaultClassName.
    static void InstallFromProfile(const std::string& defaultClassName);
};

}  // namespace engine
