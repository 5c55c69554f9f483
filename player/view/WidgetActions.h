#pragma once
#include <string>

namespace engine {
class SceneObject;
}

namespace gameplayer {

// What the user's touches and typing do to the widgets, always through the widgets'
// own operations: a tap is engine::Button::Click (so a hidden button does nothing),
// typing sets an input field's text. Each is logged. Remembers whether a tap made the
// app quit.
class WidgetActions {
public:
    // Whether the object is alive and shown.
    static bool Shown(const engine::SceneObject* object);

    // Taps the object's button; false when it has none.
    bool Tap(engine::SceneObject& object);
    // Sets the text of the object's input field when it is shown; false otherwise.
    bool Fill(engine::SceneObject& object, const std::string& text);

    bool UserQuit() const { return userQuit_; }

private:
    bool userQuit_ = false;
};

}  // namespace gameplayer
