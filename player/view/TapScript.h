#pragma once
#include <cstddef>
#include <vector>

#include "player/view/ScriptedInput.h"
#include "player/view/WidgetActions.h"

namespace gameplayer {

// The scripted taps and typing of a run, performed in order. A step waits until its
// widget is shown; it is performed at the next frame that still shows it, as a user
// taps what the last frame showed (so never before the scene's behaviours have
// started). One step per frame.
class TapScript {
public:
    explicit TapScript(std::vector<ScriptedInput> steps) : steps_(std::move(steps)) {}

    // Called once per frame, after it.
    void Step(WidgetActions& actions);
    // The steps not performed yet, in order.
    std::vector<ScriptedInput> Remaining() const;

private:
    std::vector<ScriptedInput> steps_;
    size_t next_ = 0;
    bool seen_ = false;  // the next step's widget was shown at the last call
};

}  // namespace gameplayer
