#pragma once
#include <stdexcept>
#include <string>

namespace packer {

// A fault of the content description or of the output folders; the packer reports
// it and writes nothing.
class PackError : public std::runtime_error {
public:
    explicit PackError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace packer
