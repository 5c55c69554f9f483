#pragma once
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"

namespace gameplayer {

enum class ScreenItemKind { Text, Field, Button, Slider };

// One visible widget of the scene as the view shows it.
struct ScreenItem {
    ScreenItemKind kind = ScreenItemKind::Text;
    std::string path;   // the scene path of the widget's object
    std::string text;   // a text's value, a field's text, a button's caption, a slider's label
    float value = 0;    // a slider's value, 0 to 1
    int number = 0;     // buttons and fields: what the user types to use them; 0 for the others
    std::weak_ptr<engine::SceneObject> object;
};

}  // namespace gameplayer
