#pragma once
#include <string>

#include "player/view/Screen.h"
#include "player/view/WidgetActions.h"

namespace gameplayer {

// One line that the user typed under the view, read against the screen the view
// showed: "N" taps the button numbered N, "N=TEXT" fills the field numbered N, and
// "NAME=TEXT" the shown field of that name or path. Gives a short answer for the view.
class TypedCommand {
public:
    static std::string Run(const std::string& line, const Screen& shown, WidgetActions& actions);
};

}  // namespace gameplayer
