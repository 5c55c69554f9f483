#pragma once
#include <initializer_list>
#include <optional>
#include <string>

#include "BranchSdkExtern/ResultCode.h"

namespace BranchSdkExtern {

// Joins the fields of a channel result message.
inline constexpr const char* MessageFieldSeparator = "\xCE\xA0";  // "Π", U+03A0

// The text of one result message: the code's decimal digits, then each field after a
// separator, inserted as it is (an absent field is empty; nothing is escaped).
class ChannelMessage {
public:
    static std::string Make(ResultCode code, std::initializer_list<std::optional<std::string>> fields);
    // The code alone, without a separator.
    static std::string Make(ResultCode code);
};

}  // namespace BranchSdkExtern
