/*
 * Performs taps and text entry on an object's widget, logs each one before it takes effect, and
 * reports by its result whether the widget could be used. The quit flag is set by Tap and stays
 * set from then on.
 */
#include "player/view/WidgetActions.h"

#include "engine/core/Log.h"
#include "engine/core/Player.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"

namespace gameplayer {

bool WidgetActions::Shown(const engine::SceneObject* object) {
    return object && object->IsAlive() && object->ActiveInTree();
}

bool WidgetActions::Tap(engine::SceneObject& object) {
    auto* button = object.GetComponent<engine::Button>();
    if (!button) return false;
    engine::Log::Info("player: tap " + object.Path());
    // Only a request that appears during the click counts as the user's; one that was already
    // pending leaves the flag alone.
    const bool quitBefore = engine::Player::Instance().QuitRequested();
    button->Click();
    if (!quitBefore && engine::Player::Instance().QuitRequested()) userQuit_ = true;
    return true;
}

bool WidgetActions::Fill(engine::SceneObject& object, const std::string& text) {
    auto* field = object.GetComponent<engine::TextField>();
    // Being shown is checked here for typing, whereas Tap leaves that to the button's Click.
    if (!field || !Shown(&object)) return false;
    engine::Log::Info("player: type " + object.Path() + "=" + text);
    field->SetValue(text);
    return true;
}

}  // namespace gameplayer
