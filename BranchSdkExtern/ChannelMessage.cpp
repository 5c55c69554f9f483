/*
 * Builds a result text from the code's digits; with ClipboardText, one absent field gives "2018"
 * and a lone separator, an empty list "2018" alone.
 */
#include "BranchSdkExtern/ChannelMessage.h"

namespace BranchSdkExtern {

std::string ChannelMessage::Make(ResultCode code) { return std::to_string(static_cast<std::int32_t>(code)); }

std::string ChannelMessage::Make(ResultCode code, std::initializer_list<std::optional<std::string>> fields) {
    std::string text = Make(code);
    for (const auto& field : fields) {
        text += MessageFieldSeparator;
        if (field) text += *field;
    }
    return text;
}

}  // namespace BranchSdkExtern
