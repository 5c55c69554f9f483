/*
 * Checks and unwraps the arguments of a channel request one at a time. The getters go through
 * Optional, which passes an absent element on as nullptr, or through Typed or Required, which
 * refuse it; all of these rely on Element to check the array and the index. The reader keeps only
 * a reference to the array, so the request must outlive it.
 */
#include "BranchSdkExtern/ChannelArgReader.h"

#include "BranchSdkExtern/ChannelIndexError.h"
#include "BranchSdkExtern/ChannelNullError.h"
#include "BranchSdkExtern/ChannelTypeError.h"

namespace BranchSdkExtern {
namespace {

// Being [[noreturn]], it lets Optional and Typed use a plain call as the end of their failure
// path.
[[noreturn]] void WrongKind(std::size_t index, const ChannelValue& value, ChannelValue::Kind expected) {
    throw ChannelTypeError("Channel argument " + std::to_string(index) + " is a " +
                           ChannelValue::KindName(value.GetKind()) + ", not a " + ChannelValue::KindName(expected));
}

}  // namespace

const ChannelValue* ChannelArgReader::Element(std::size_t index) const {
    if (!parms_) throw ChannelNullError("The channel request has no argument array");
    // Positions start at 0: with two elements, index 1 is the last good one and 2 raises.
    if (index >= parms_->size()) {
        throw ChannelIndexError("Channel argument " + std::to_string(index) + " is missing: the request has " +
                                std::to_string(parms_->size()) + " elements");
    }
    const ChannelValue& value = (*parms_)[index];
    // Folds an absent element into nullptr, so callers need a single test. The pointer refers into
    // the request's array and holds only while that array is unchanged.
    return value.IsAbsent() ? nullptr : &value;
}

const ChannelValue& ChannelArgReader::Required(std::size_t index) const {
    const ChannelValue* value = Element(index);
    if (!value) throw ChannelNullError("Channel argument " + std::to_string(index) + " is absent");
    return *value;
}

const ChannelValue* ChannelArgReader::Optional(std::size_t index, ChannelValue::Kind kind) const {
    const ChannelValue* value = Element(index);
    // An absent element skips the kind check, so it suits whichever kind is asked for.
    if (value && value->GetKind() != kind) WrongKind(index, *value, kind);
    return value;
}

const ChannelValue& ChannelArgReader::Typed(std::size_t index, ChannelValue::Kind kind) const {
    const ChannelValue& value = Required(index);
    if (value.GetKind() != kind) WrongKind(index, value, kind);
    return value;
}

std::optional<std::string> ChannelArgReader::Text(std::size_t index) const {
    const ChannelValue* value = Optional(index, ChannelValue::Kind::Text);
    if (!value) return std::nullopt;
    return value->AsText();
}

// Makes no kind check; ToText settles the text form.
std::string ChannelArgReader::Any(std::size_t index) const { return Required(index).ToText(); }

// The kind is compared exactly, so a Long is refused even if its value would fit.
std::int32_t ChannelArgReader::Int(std::size_t index) const { return Typed(index, ChannelValue::Kind::Int).AsInt(); }

std::int64_t ChannelArgReader::Long(std::size_t index) const {
    return Typed(index, ChannelValue::Kind::Long).AsLong();
}

bool ChannelArgReader::Flag(std::size_t index) const { return Typed(index, ChannelValue::Kind::Flag).AsFlag(); }

float ChannelArgReader::Float(std::size_t index) const {
    return Typed(index, ChannelValue::Kind::Float).AsFloat();
}

ChannelCallback ChannelArgReader::Callback(std::size_t index) const {
    const ChannelValue* value = Optional(index, ChannelValue::Kind::Callback);
    // The receiver has to test for the empty callback, as PQInitSDK does before it stores one.
    return value ? value->AsCallback() : ChannelCallback{};
}

engine::SceneObject* ChannelArgReader::SceneObject(std::size_t index) const {
    const ChannelValue* value = Optional(index, ChannelValue::Kind::SceneObject);
    return value ? value->AsSceneObject() : nullptr;
}

std::shared_ptr<const ChannelMap> ChannelArgReader::Map(std::size_t index) const {
    const ChannelValue* value = Optional(index, ChannelValue::Kind::Map);
    return value ? value->AsMap() : nullptr;
}

std::shared_ptr<const ChannelTextList> ChannelArgReader::TextList(std::size_t index) const {
    const ChannelValue* value = Optional(index, ChannelValue::Kind::TextList);
    return value ? value->AsTextList() : nullptr;
}

std::shared_ptr<const ChannelBytes> ChannelArgReader::Bytes(std::size_t index) const {
    // The shared_ptr lets the caller hold on to the bytes after the reader is gone; nullptr means
    // that the element was absent.
    const ChannelValue* value = Optional(index, ChannelValue::Kind::Bytes);
    return value ? value->AsBytes() : nullptr;
}

}  // namespace BranchSdkExtern
