#pragma once
#include <stdexcept>
#include <string>

namespace BranchSdkExtern {

// The base of the three errors that taking a channel request's arguments raises to
// the caller of AllChannelSdk::CallChannelMethod and its typed variants.
class ChannelArgumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace BranchSdkExtern
