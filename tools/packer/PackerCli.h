#pragma once
#include <ostream>

namespace packer {

// The command line: packer <description.json> [--server DIR] [--package DIR].
// Exit code 0 on success, 1 for a bad description or a failed write, ExitUsage for
// a bad command line or an output folder the packer may not replace.
class PackerCli {
public:
    static constexpr int ExitUsage = 2;

    static int Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
};

}  // namespace packer
