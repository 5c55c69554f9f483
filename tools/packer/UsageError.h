#pragma once
#include <string>

#include "tools/packer/PackError.h"

namespace packer {

// A fault of the command line, an output folder the packer may not replace
// included; the packer reports it with exit code 2 and writes nothing.
class UsageError : public PackError {
public:
    explicit UsageError(const std::string& message) : PackError(message) {}
};

}  // namespace packer
