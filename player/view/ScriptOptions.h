#pragma once
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "player/view/ScriptedInput.h"

namespace gameplayer {

// The command-line options of a scripted run: --tap PATH and --type PATH=TEXT, each
// repeatable, one value an occurrence, kept in the order given.
class ScriptOptions {
public:
    explicit ScriptOptions(CLI::App& app);
    // After parsing: the steps in the order of the command line.
    std::vector<ScriptedInput> Steps(const CLI::App& app) const;

private:
    std::vector<std::string> taps_, types_;
    CLI::Option* tap_;
    CLI::Option* type_;
};

}  // namespace gameplayer
