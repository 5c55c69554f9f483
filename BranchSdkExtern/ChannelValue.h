#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {
class SceneObject;
}

namespace BranchSdkExtern {

class ChannelValue;

using ChannelCallback = std::function<void()>;
using ChannelMap = std::map<std::string, ChannelValue>;
using ChannelTextList = std::vector<std::optional<std::string>>;
using ChannelBytes = std::vector<std::uint8_t>;

// One element of a channel request: absent, or a value of one of eleven kinds. The
// request's operation reads each position by an argument kind (ChannelArgReader).
class ChannelValue {
public:
    enum class Kind { Absent, Text, Int, Long, Flag, Float, Double, Callback, SceneObject, Map, TextList, Bytes };

    ChannelValue() = default;
    ChannelValue(std::nullptr_t) {}
    ChannelValue(std::string text) : value_(std::move(text)) {}
    ChannelValue(const char* text);
    ChannelValue(const std::optional<std::string>& text);
    ChannelValue(std::int32_t number) : value_(number) {}
    ChannelValue(std::int64_t number) : value_(number) {}
    ChannelValue(bool flag) : value_(flag) {}
    ChannelValue(float number) : value_(number) {}
    ChannelValue(double number) : value_(number) {}
    // An empty callback is absent.
    ChannelValue(ChannelCallback callback);
    template <class F>
        requires(std::is_invocable_r_v<void, F&> && !std::is_same_v<std::decay_t<F>, ChannelCallback> &&
                 !std::is_convertible_v<F, std::string> && !std::is_same_v<std::decay_t<F>, ChannelValue>)
    ChannelValue(F&& callback) : ChannelValue(ChannelCallback(std::forward<F>(callback))) {}
    // Held weakly: a destroyed object counts as absent; nullptr is absent.
    ChannelValue(engine::SceneObject& object);
    ChannelValue(engine::SceneObject* object);
    // Other pointers would silently turn into flags.
    template <class T>
    ChannelValue(T*) = delete;
    ChannelValue(ChannelMap map) : value_(std::make_shared<const ChannelMap>(std::move(map))) {}
    ChannelValue(ChannelTextList list) : value_(std::make_shared<const ChannelTextList>(std::move(list))) {}
    ChannelValue(ChannelBytes bytes) : value_(std::make_shared<const ChannelBytes>(std::move(bytes))) {}

    // An alive scene object keeps its kind; a destroyed one reads as Absent.
    Kind GetKind() const;
    bool IsAbsent() const { return GetKind() == Kind::Absent; }
    static const char* KindName(Kind kind);

    // The accessors expect the matching kind.
    const std::string& AsText() const { return std::get<std::string>(value_); }
    std::int32_t AsInt() const { return std::get<std::int32_t>(value_); }
    std::int64_t AsLong() const { return std::get<std::int64_t>(value_); }
    bool AsFlag() const { return std::get<bool>(value_); }
    float AsFloat() const { return std::get<float>(value_); }
    double AsDouble() const { return std::get<double>(value_); }
    const ChannelCallback& AsCallback() const { return std::get<ChannelCallback>(value_); }
    // nullptr when the object is gone.
    engine::SceneObject* AsSceneObject() const;
    std::shared_ptr<const ChannelMap> AsMap() const { return std::get<std::shared_ptr<const ChannelMap>>(value_); }
    std::shared_ptr<const ChannelTextList> AsTextList() const {
        return std::get<std::shared_ptr<const ChannelTextList>>(value_);
    }
    std::shared_ptr<const ChannelBytes> AsBytes() const { return std::get<std::shared_ptr<const ChannelBytes>>(value_); }

    // The text form that an argument of kind "any" receives; the value must not be absent.
    // A text stays as it is; numbers in decimal with "." and the shortest digits that
    // read back the same ("NaN", "Infinity", "-Infinity" for the others); flags "True" or
    // "False"; a callback "Callback"; a scene object its name; a map, a text list and
    // bytes as compact JSON (bytes as a text of lower-case hex digits).
    std::string ToText() const;

private:
    std::variant<std::monostate, std::string, std::int32_t, std::int64_t, bool, float, double, ChannelCallback,
                 std::weak_ptr<engine::SceneObject>, std::shared_ptr<const ChannelMap>,
                 std::shared_ptr<const ChannelTextList>, std::shared_ptr<const ChannelBytes>>
        value_;
};

// The argument array of a channel request; std::nullopt is an absent array.
using ChannelArgs = std::vector<ChannelValue>;

}  // namespace BranchSdkExtern
