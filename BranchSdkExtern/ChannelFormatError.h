#pragma once
#include <stdexcept>

namespace BranchSdkExtern {

// A number in a payment order text or a role report that does not parse.
class ChannelFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace BranchSdkExtern
