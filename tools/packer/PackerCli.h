#pragma once
#include <ostream>

namespace packer {

// The command line: packer <description.json> [--server DIR] [--package DIR].
// Exit code 0 on success, 1 for a bad description or output, CLI11's codes for a
// bad command line.
class PackerCli {
public:
    static int Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
};

}  // namespace packer
