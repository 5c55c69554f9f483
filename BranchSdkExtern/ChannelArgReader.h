#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "BranchSdkExtern/ChannelValue.h"

namespace BranchSdkExtern {

// Takes the arguments of one channel request by position and kind. The array must be
// there and long enough for the position read (ChannelNullError, ChannelIndexError);
// the element must be of the kind (ChannelTypeError). Kinds that accept an absent
// element give std::nullopt, an empty callback or nullptr for it; the others raise
// ChannelNullError.
class ChannelArgReader {
public:
    explicit ChannelArgReader(const std::optional<ChannelArgs>& parms) : parms_(parms) {}

    std::optional<std::string> Text(std::size_t index) const;
    // The element's text form (ChannelValue::ToText).
    std::string Any(std::size_t index) const;
    std::int32_t Int(std::size_t index) const;
    std::int64_t Long(std::size_t index) const;
    bool Flag(std::size_t index) const;
    float Float(std::size_t index) const;
    ChannelCallback Callback(std::size_t index) const;
    engine::SceneObject* SceneObject(std::size_t index) const;
    std::shared_ptr<const ChannelMap> Map(std::size_t index) const;
    std::shared_ptr<const ChannelTextList> TextList(std::size_t index) const;
    std::shared_ptr<const ChannelBytes> Bytes(std::size_t index) const;

private:
    // The element at index, nullptr when it is absent.
    const ChannelValue* Element(std::size_t index) const;
    // The element, which must be present.
    const ChannelValue& Required(std::size_t index) const;
    // The element when it is of the kind, nullptr when it is absent.
    const ChannelValue* Optional(std::size_t index, ChannelValue::Kind kind) const;
    const ChannelValue& Typed(std::size_t index, ChannelValue::Kind kind) const;

    const std::optional<ChannelArgs>& parms_;
};

}  // namespace BranchSdkExtern
