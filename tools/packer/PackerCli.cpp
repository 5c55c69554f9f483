#include "tools/packer/PackerCli.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <string>

#include "tools/packer/DescriptionReader.h"
#include "tools/packer/PackError.h"
#include "tools/packer/Packer.h"
#include "tools/packer/UsageError.h"

namespace packer {

namespace {

std::string Counted(size_t count, const std::string& noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

}  // namespace

int PackerCli::Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app{"Builds the bundles of a content description in their stored forms, with the server tree "
                 "and the app package tree that the launcher reads."};
    std::string description, server, package;
    app.add_option("description", description, "content description (JSON)")->required();
    app.add_option("--server", server, "server tree to write (replaced whole)");
    app.add_option("--package", package, "packaged data directory to write (replaced whole)");
    app.footer("Exit codes: 0 the trees written, 1 a fault of the description or of writing, 2 a mistake of "
               "the command line or an output folder that the packer may not replace.");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help ends well; a mistake ends as the other command-line faults do.
        const int code = app.exit(e, out, err);
        return code == 0 ? 0 : ExitUsage;
    }

    try {
        const std::filesystem::path path(description);
        const PackDescription parsed = DescriptionReader::Read(path);
        PackOutputs outputs;
        if (!server.empty()) outputs.server = server;
        if (!package.empty()) outputs.package = package;
        const auto baseDir = std::filesystem::absolute(path).parent_path();
        const auto summary = Packer::Run(parsed, baseDir, outputs);
        for (const auto& warning : summary.warnings) err << "packer: warning: " << warning << "\n";
        out << "packer: " << Counted(summary.bundleCount, "bundle") << " and "
            << Counted(summary.codeBundleCount, "code bundle") << " (" << summary.packagedCount
            << " in the package), resource version " << parsed.resVersion.value_or(0) << "; wrote ";
        if (outputs.server) out << "the server tree " << outputs.server->string() << " (" << summary.resourceTree << ")";
        if (outputs.server && outputs.package) out << " and ";
        if (outputs.package) out << "the package tree " << outputs.package->string();
        out << "\n";
        return 0;
    } catch (const UsageError& e) {
        err << "packer: " << e.what() << "\n";
        return ExitUsage;
    } catch (const PackError& e) {
        err << "packer: " << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        err << "packer: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace packer
