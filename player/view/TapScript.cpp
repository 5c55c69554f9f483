#include "player/view/TapScript.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"

namespace gameplayer {

namespace {

bool HasWidget(const engine::SceneObject& object, ScriptedInput::Kind kind) {
    return kind == ScriptedInput::Kind::Tap ? object.GetComponent<engine::Button>() != nullptr
                                            : object.GetComponent<engine::TextField>() != nullptr;
}

}  // namespace

void TapScript::Step(WidgetActions& actions) {
    if (next_ >= steps_.size()) return;
    const auto& step = steps_[next_];
    engine::SceneObject* object = engine::SceneObject::Find(step.path);
    const bool shown = WidgetActions::Shown(object) && HasWidget(*object, step.kind);
    if (shown && seen_) {
        if (step.kind == ScriptedInput::Kind::Tap)
            actions.Tap(*object);
        else
            actions.Fill(*object, step.text);
        ++next_;
        seen_ = false;
        return;
    }
    seen_ = shown;
}

std::vector<ScriptedInput> TapScript::Remaining() const {
    return {steps_.begin() + static_cast<std::ptrdiff_t>(next_), steps_.end()};
}

}  // namespace gameplayer
