#pragma once
#include <string>

namespace gameplayer {

// One step of a scripted run: tap the button at a scene path, or type a text into
// the input field there.
struct ScriptedInput {
    enum class Kind { Tap, Type };
    Kind kind = Kind::Tap;
    std::string path;
    std::string text;  // what Type sets

    // "--tap PATH" or "--type PATH=TEXT", as on the command line.
    std::string Describe() const { return kind == Kind::Tap ? "--tap " + path : "--type " + path + "=" + text; }
    bool operator==(const ScriptedInput&) const = default;
};

}  // namespace gameplayer
