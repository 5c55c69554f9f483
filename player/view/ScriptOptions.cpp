/*
 * Lets the parser fill two separate lists, then merges them into one sequence by the parser's
 * record of the order in which options came. The parser writes straight into this object's lists,
 * so the object must stay where it is until parsing is over.
 */
#include "player/view/ScriptOptions.h"

namespace gameplayer {

ScriptOptions::ScriptOptions(CLI::App& app) {
    tap_ = app.add_option("--tap", taps_,
                          "tap the button at this scene path as soon as it is shown (repeatable; in order)")
               ->allow_extra_args(false)
               ->type_name("PATH");
    type_ = app.add_option("--type", types_,
                           "type TEXT into the input field at PATH as soon as it is shown (repeatable; in order "
                           "with the taps)")
                ->allow_extra_args(false)
                ->check(
                    [](const std::string& value) {
                        // An empty string tells the parser that the value is valid.
                        return value.find('=') == std::string::npos ? "give PATH=TEXT" : std::string();
                    },
                    "")
                ->type_name("PATH=TEXT");
}

std::vector<ScriptedInput> ScriptOptions::Steps(const CLI::App& app) const {
    std::vector<ScriptedInput> steps;
    size_t tap = 0, type = 0;
    // An option appears here once per occurrence, and each occurrence has one value, so two
    // counters suffice. For "--tap A --type B=x --tap C" the lists are {A, C} and {B=x}, and the
    // steps come out as A, B, C.
    for (const CLI::Option* option : app.parse_order()) {
        if (option == tap_ && tap < taps_.size()) {
            steps.push_back({ScriptedInput::Kind::Tap, taps_[tap++], ""});
        } else if (option == type_ && type < types_.size()) {
            const std::string& value = types_[type++];
            const size_t equals = value.find('=');
            // Only the first '=' splits, so "F=a=b" types "a=b" into F.
            steps.push_back({ScriptedInput::Kind::Type, value.substr(0, equals), value.substr(equals + 1)});
        }
    }
    return steps;
}

}  // namespace gameplayer
