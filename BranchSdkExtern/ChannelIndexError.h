#pragma once
#include "BranchSdkExtern/ChannelArgumentError.h"

namespace BranchSdkExtern {

// Too few elements: a position that the operation reads lies beyond the array's end.
class ChannelIndexError : public ChannelArgumentError {
public:
    using ChannelArgumentError::ChannelArgumentError;
};

}  // namespace BranchSdkExtern
