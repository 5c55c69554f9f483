/*
 * Plays a list of steps against the live scene, at most one per call, and explains the steps that
 * were left over. Step moves a cursor through the list, and Remaining returns what lies behind it.
 * Separately, Saw collects the paths of shown widgets, which ClosestPath and NotPerformed search
 * for a likely match, so their answers depend on the screens passed to Saw before.
 */
#include "player/view/TapScript.h"

#include "engine/core/SceneObject.h"
#include "engine/text/CloseMatch.h"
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
    // The order matters: Shown rejects a null object before HasWidget dereferences it.
    const bool shown = WidgetActions::Shown(object) && HasWidget(*object, step.kind);
    // Two calls in a row must find the widget. If it first shows at call 5, the step is performed
    // at call 6; the flag is then cleared, so the next step can be performed at call 8 at the
    // earliest.
    if (shown && seen_) {
        if (step.kind == ScriptedInput::Kind::Tap)
            actions.Tap(*object);
        else
            actions.Fill(*object, step.text);
        ++next_;
        seen_ = false;
        return;
    }
    // A widget that disappears between two calls starts the wait again.
    seen_ = shown;
}

std::vector<ScriptedInput> TapScript::Remaining() const {
    return {steps_.begin() + static_cast<std::ptrdiff_t>(next_), steps_.end()};
}

void TapScript::Saw(const std::vector<ScreenItem>& items) {
    for (const auto& item : items) {
        SeenPaths* seen = item.kind == ScreenItemKind::Button ? &buttons_
                          : item.kind == ScreenItemKind::Field ? &fields_
                                                               : nullptr;
        // The set lets a path into the list only once, so the list keeps the order of first
        // appearance however often a screen is passed in.
        if (seen && seen->known.insert(item.path).second) seen->inOrder.push_back(item.path);
    }
}

std::optional<std::string> TapScript::ClosestPath(const ScriptedInput& step) const {
    const auto& seen = step.kind == ScriptedInput::Kind::Tap ? buttons_ : fields_;
    std::optional<std::string> closest;
    size_t best = 0;
    for (const auto& path : seen.inOrder) {
        const size_t distance = engine::CloseMatch::Distance(step.path, path);
        // The strict comparison leaves a tie with the path that was shown first.
        if (!closest || distance < best) {
            closest = path;
            best = distance;
        }
    }
    return closest;
}

std::string TapScript::NotPerformed(const ScriptedInput& step) const {
    const auto closest = ClosestPath(step);
    const char* widgets = step.kind == ScriptedInput::Kind::Tap ? "button" : "input field";
    return step.Describe() + " was not performed; " +
           (closest ? "the closest existing path is " + *closest : std::string("no ") + widgets + " was shown");
}

}  // namespace gameplayer
