/*
 * Turns one request element into a kind, a typed value or text. The constructors store absent
 * inputs as the variant's empty state, and GetKind maps the stored alternative to a Kind that
 * ToText and ToJson switch on. Scene objects are held weakly, so the same element can turn absent
 * between two calls. ToText writes scalars itself and hands maps and text lists to ToJson, which
 * calls back to ToText for callbacks, scene objects and bytes.
 */
#include "BranchSdkExtern/ChannelValue.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"

namespace BranchSdkExtern {
namespace {

// Writes the shorter of fixed and scientific notation, so 0.5 gives "0.5" but 100000.0 gives
// "1e+05"; to_chars ignores the locale.
template <class F>
std::string NumberText(F number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    // The shortest form of a double needs at most 24 characters, so to_chars cannot run out of
    // room and its error code goes unread.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

std::string HexText(const ChannelBytes& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const auto b : bytes) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0xF]);
    }
    return out;
}

template <class F>
nlohmann::json NumberJson(F number) {
    // JSON has no NaN or infinity, so these become null inside a map, whereas ToText spells them
    // out at the top level.
    if (!std::isfinite(number)) return nullptr;
    // Through the shortest text, so that 0.1f stays 0.1 rather than its double expansion.
    const std::string text = NumberText(number);
    double wide = 0;
    std::from_chars(text.data(), text.data() + text.size(), wide);
    return wide;
}

// Recurses through nested maps; a destroyed scene object inside one comes out as null, and bytes
// as a quoted hex text.
nlohmann::json ToJson(const ChannelValue& value) {
    using Kind = ChannelValue::Kind;
    switch (value.GetKind()) {
        case Kind::Absent: return nullptr;
        case Kind::Text: return value.AsText();
        case Kind::Int: return value.AsInt();
        case Kind::Long: return value.AsLong();
        case Kind::Flag: return value.AsFlag();
        case Kind::Float: return NumberJson(value.AsFloat());
        case Kind::Double: return NumberJson(value.AsDouble());
        case Kind::Map: {
            auto object = nlohmann::json::object();
            for (const auto& [key, member] : *value.AsMap()) object[key] = ToJson(member);
            return object;
        }
        case Kind::TextList: {
            auto array = nlohmann::json::array();
            for (const auto& item : *value.AsTextList()) {
                if (item) {
                    array.push_back(*item);
                } else {
                    array.push_back(nullptr);
                }
            }
            return array;
        }
        case Kind::Callback:
        case Kind::SceneObject:
        case Kind::Bytes: return value.ToText();
    }
    return nullptr;
}

}  // namespace

ChannelValue::ChannelValue(const char* text) {
    if (text) value_ = std::string(text);
}

ChannelValue::ChannelValue(const std::optional<std::string>& text) {
    if (text) value_ = *text;
}

// An empty std::function would throw when called, so it is stored as absent instead.
ChannelValue::ChannelValue(ChannelCallback callback) {
    if (callback) value_ = std::move(callback);
}

ChannelValue::ChannelValue(engine::SceneObject& object) : value_(object.WeakRef()) {}

ChannelValue::ChannelValue(engine::SceneObject* object) {
    if (object) value_ = object->WeakRef();
}

// The case numbers are positions in the variant's type list, so reordering or inserting an
// alternative there means changing this switch too.
ChannelValue::Kind ChannelValue::GetKind() const {
    switch (value_.index()) {
        case 0: return Kind::Absent;
        case 1: return Kind::Text;
        case 2: return Kind::Int;
        case 3: return Kind::Long;
        case 4: return Kind::Flag;
        case 5: return Kind::Float;
        case 6: return Kind::Double;
        case 7: return Kind::Callback;
        case 8: return AsSceneObject() ? Kind::SceneObject : Kind::Absent;
        case 9: return Kind::Map;
        case 10: return Kind::TextList;
        default: return Kind::Bytes;
    }
}

const char* ChannelValue::KindName(Kind kind) {
    switch (kind) {
        case Kind::Absent: return "absent value";
        case Kind::Text: return "text";
        case Kind::Int: return "32-bit integer";
        case Kind::Long: return "64-bit integer";
        case Kind::Flag: return "flag";
        case Kind::Float: return "32-bit float";
        case Kind::Double: return "64-bit float";
        case Kind::Callback: return "callback";
        case Kind::SceneObject: return "scene object";
        case Kind::Map: return "map";
        case Kind::TextList: return "text list";
        case Kind::Bytes: return "byte array";
    }
    return "value";
}

// The lock lasts for this call; the returned pointer does not keep the object alive, so ask again
// rather than storing it.
engine::SceneObject* ChannelValue::AsSceneObject() const {
    const auto* ref = std::get_if<std::weak_ptr<engine::SceneObject>>(&value_);
    if (!ref) return nullptr;
    auto object = ref->lock();
    return object && object->IsAlive() ? object.get() : nullptr;
}

std::string ChannelValue::ToText() const {
    switch (GetKind()) {
        case Kind::Absent: return "";
        case Kind::Text: return AsText();
        case Kind::Int: return std::to_string(AsInt());
        case Kind::Long: return std::to_string(AsLong());
        case Kind::Flag: return AsFlag() ? "True" : "False";
        case Kind::Float: return NumberText(AsFloat());
        case Kind::Double: return NumberText(AsDouble());
        case Kind::Callback: return "Callback";
        case Kind::SceneObject: return AsSceneObject()->Name();
        case Kind::Bytes: return HexText(*AsBytes());
        case Kind::Map:
        // Without the replace handler, dump throws on text that is not valid UTF-8; here bad bytes
        // become U+FFFD.
        case Kind::TextList: return ToJson(*this).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return "";
}

}  // namespace BranchSdkExtern
