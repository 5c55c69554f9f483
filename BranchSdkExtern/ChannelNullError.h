#pragma once
#include "BranchSdkExtern/ChannelArgumentError.h"

namespace BranchSdkExtern {

// An absent array where the operation takes arguments, or an absent element where a
// value is needed.
class ChannelNullError : public ChannelArgumentError {
public:
    using ChannelArgumentError::ChannelArgumentError;
};

}  // namespace BranchSdkExtern
