#include "player/view/TapScript.h"

#include <algorithm>
#include <numeric>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"

namespace gameplayer {

namespace {

bool HasWidget(const engine::SceneObject& object, ScriptedInput::Kind kind) {
    return kind == ScriptedInput::Kind::Tap ? object.GetComponent<engine::Button>() != nullptr
                                            : object.GetComponent<engine::TextField>() != nullptr;
}

// The fewest one-character edits that turn a into b.
size_t EditDistance(const std::string& a, const std::string& b) {
    std::vector<size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), size_t{0});
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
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

void TapScript::Saw(const std::vector<ScreenItem>& items) {
    for (const auto& item : items) {
        SeenPaths* seen = item.kind == ScreenItemKind::Button ? &buttons_
                          : item.kind == ScreenItemKind::Field ? &fields_
                                                               : nullptr;
        if (seen && seen->known.insert(item.path).second) seen->inOrder.push_back(item.path);
    }
}

std::optional<std::string> TapScript::ClosestPath(const ScriptedInput& step) const {
    const auto& seen = step.kind == ScriptedInput::Kind::Tap ? buttons_ : fields_;
    std::optional<std::string> closest;
    size_t best = 0;
    for (const auto& path : seen.inOrder) {
        const size_t distance = EditDistance(step.path, path);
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
