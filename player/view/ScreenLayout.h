#pragma once
#include <string>
#include <vector>

#include "player/view/Screen.h"

namespace gameplayer {

// The screen as lines of a terminal of a given width: a header with the scene's
// name, then the widgets in order (texts, "[N] name: "text"" for fields, buttons
// "[N] caption" side by side while they fit, sliders as a bar with their per cent
// and label), then the notices. No line is wider than the terminal.
class ScreenLayout {
public:
    static constexpr int BarColumns = 20;

    static std::vector<std::string> Lines(const Screen& screen, int columns);
    // The whole per cent that a slider's value shows, 0 to 100.
    static int Percent(float value);
    // "[#####---------------]  25%"
    static std::string Bar(float value);
    // The last part of a scene path.
    static std::string Name(const std::string& path);
};

}  // namespace gameplayer
