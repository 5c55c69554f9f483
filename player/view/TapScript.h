#pragma once
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "player/view/ScreenItem.h"
#include "player/view/ScriptedInput.h"
#include "player/view/WidgetActions.h"

namespace gameplayer {

// The scripted taps and typing of a run, performed in order. A step waits until its
// widget is shown; it is performed at the next frame that still shows it, as a user
// taps what the last frame showed (so never before the scene's behaviours have
// started). One step per frame. A step never performed is named with the closest
// path of a widget of its kind that the run showed, as a mistyped path often is.
class TapScript {
public:
    explicit TapScript(std::vector<ScriptedInput> steps) : steps_(std::move(steps)) {}

    // Called once per frame, after it.
    void Step(WidgetActions& actions);
    // The steps not performed yet, in order.
    std::vector<ScriptedInput> Remaining() const;
    // Notes the buttons and fields of a screen the run showed.
    void Saw(const std::vector<ScreenItem>& items);
    // Of the buttons (a tap) or fields (typing) shown, the path closest to the step's;
    // none when the run showed none.
    std::optional<std::string> ClosestPath(const ScriptedInput& step) const;
    // "--tap PATH was not performed; the closest existing path is OTHER"
    std::string NotPerformed(const ScriptedInput& step) const;

private:
    struct SeenPaths {
        std::vector<std::string> inOrder;
        std::set<std::string> known;
    };

    std::vector<ScriptedInput> steps_;
    SeenPaths buttons_, fields_;
    size_t next_ = 0;
    bool seen_ = false;  // the next step's widget was shown at the last call
};

}  // namespace gameplayer
