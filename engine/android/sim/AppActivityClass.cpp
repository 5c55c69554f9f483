#include "engine/android/sim/AppActivityClass.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/android/AndroidException.h"
#include "engine/android/SimulatedDevice.h"
#include "engine/platform/Device.h"

namespace engine {
namespace {

struct StaticMethod {
    const char* name;
    int parameterCount;
    const char* answerMember;  // the profile member a string result comes from; nullptr for void
};

constexpr StaticMethod Methods[] = {
    {"login", 1, nullptr},
    {"bind", 1, nullptr},
    {"RewardedVideoInit", 0, nullptr},
    {"showRewardVideoAd", 1, nullptr},
    {"QuerySkus", 1, nullptr},
    {"LogEvent", 2, nullptr},
    {"ShowCADPATip", 0, nullptr},
    {"QueryAvailableMethod", 0, nullptr},
    {"SetDefaultProperties", 1, nullptr},
    {"SetDynamicProperties", 1, nullptr},
    {"SetUserProperties", 1, nullptr},
    {"SetUserFirstProperties", 1, nullptr},
    {"AppendUserProperties", 1, nullptr},
    {"UniqAppendUserProperties", 1, nullptr},
    {"AnalyticsTrack", 2, nullptr},
    {"chooseImageFromAlbum", 0, nullptr},
    {"InRegister", 0, nullptr},
    {"getLoginType", 0, "loginType"},
    {"GetGGADID", 1, "ggAdId"},
    {"TimeEvent_GA", 2, nullptr},
    {"LogFirstEvent_GA", 2, nullptr},
};

const nlohmann::json* ProfileSection() {
    const auto& profile = Device::Instance().profile;
    if (!profile.is_object()) return nullptr;
    const auto it = profile.find("appActivity");
    return it != profile.end() && it->is_object() ? &*it : nullptr;
}

bool Throws(const std::string& method) {
    const auto* section = ProfileSection();
    if (!section) return false;
    const auto it = section->find("throwing");
    if (it == section->end() || !it->is_array()) return false;
    for (const auto& name : *it)
        if (name.is_string() && name.get<std::string>() == method) return true;
    return false;
}

JavaValue Answer(const char* member) {
    const auto* section = ProfileSection();
    if (!section) return std::monostate{};
    const auto it = section->find(member);
    if (it == section->end() || !it->is_string()) return std::monostate{};
    return it->get<std::string>();
}

}  // namespace

void AppActivityClass::Install(const std::string& className) {
    auto& cls = SimulatedDevice::Instance().RegisterClass(className);
    for (const auto& m : Methods) {
        const std::string name = m.name;
        const char* answer = m.answerMember;
        cls.RegisterStaticMethod(
            name,
            [name, answer](const JavaArgs& args) -> JavaValue {
                // Every parameter is a string: another kind of argument matches no method.
                for (const auto& arg : args) {
                    if (!std::holds_alternative<std::string>(arg) && !std::holds_alternative<std::monostate>(arg))
                        throw AndroidException("No static method " + name + " with these argument types");
                }
                if (Throws(name)) throw AndroidException("java.lang.RuntimeException in " + name);
                return answer ? Answer(answer) : JavaValue{};
            },
            m.parameterCount);
    }
}

void AppActivityClass::InstallFromProfile(const std::string& defaultClassName) {
    const auto* section = ProfileSection();
    if (section) {
        const auto it = section->find("className");
        if (it != section->end() && it->is_string()) {
            Install(it->get<std::string>());
            return;
        }
    }
    Install(defaultClassName);
}

}  // namespace engine
