#pragma once
#include "BranchSdkExtern/ChannelArgumentError.h"

namespace BranchSdkExtern {

// An element of another kind than its position requires.
class ChannelTypeError : public ChannelArgumentError {
public:
    using ChannelArgumentError::ChannelArgumentError;
};

}  // namespace BranchSdkExtern
