/*
 * Checks how TapScript plays a list of taps and typed texts against the fixture's interface, frame
 * by frame. Frame advances the player and then gives the script its turn; the effects are read
 * from the recorded clicks, the field's value, the log and the quit flag in actions. The last test
 * runs no frames and feeds screens to the script through Saw, to check the wording for steps that
 * were not performed.
 */
#include "player/view/TapScript.h"

#include <vector>

#include "player/view/ScreenReader.h"
#include "tests/player/ViewFixture.h"

namespace {

using gameplayer::ScriptedInput;
using gameplayer::TapScript;
using gameplayer::WidgetActions;
using Kind = ScriptedInput::Kind;

class TapScriptTest : public playertest::ViewFixture {
protected:
    // One frame, then the script's turn, as the player does it.
    void Frame(TapScript& script) {
        player.StepFrame();
        script.Step(actions);
    }
    WidgetActions actions;
};

TEST_F(TapScriptTest, StepsWaitUntilShownAndGoInOrderOneAFrame) {
    BuildInterface();
    dialog->SetActive(false);
    TapScript script({{Kind::Tap, "Canvas/Dialog/Cancel", ""},
                      {Kind::Type, "Canvas/Name", "bob"},
                      {Kind::Tap, "Canvas/Ok", ""},
                      {Kind::Tap, "Canvas/Later", ""}});
    // Name and Ok are visible all this time, but the hidden Cancel at the head of the list holds
    // them back.
    for (int i = 0; i < 5; ++i) Frame(script);
    EXPECT_EQ(clicks, "") << "a hidden button was tapped, or a later step went first";

    dialog->SetActive(true);
    // This frame only notes that Cancel is shown; the next one taps it.
    Frame(script);
    EXPECT_EQ(clicks, "") << "tapped in the frame that first showed it";
    Frame(script);
    EXPECT_EQ(clicks, "Cancel;");
    Frame(script);
    Frame(script);
    EXPECT_EQ(engine::SceneObject::Find("Canvas/Name")->GetComponent<engine::TextField>()->Value(), "bob");
    EXPECT_EQ(clicks, "Cancel;");
    Frame(script);
    Frame(script);
    EXPECT_EQ(clicks, "Cancel;Ok;");
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "player: tap Canvas/Dialog/Cancel"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "player: type Canvas/Name=bob"));

    // No object called Later is ever created, so its step is still in Remaining however many
    // frames pass.
    for (int i = 0; i < 5; ++i) Frame(script);
    const std::vector<ScriptedInput> left{{Kind::Tap, "Canvas/Later", ""}};
    EXPECT_EQ(script.Remaining(), left);
    EXPECT_EQ(left[0].Describe(), "--tap Canvas/Later");
}

TEST_F(TapScriptTest, AWidgetHiddenAgainBeforeItsTurnIsNotUsed) {
    BuildInterface();
    TapScript script({{Kind::Tap, "Canvas/Ok", ""}});
    Frame(script);  // seen
    // Hiding Ok after it was seen cancels that sighting. Once it is back, one frame has to see it
    // anew before the following one taps it.
    engine::SceneObject::Find("Canvas/Ok")->SetActive(false);
    Frame(script);
    engine::SceneObject::Find("Canvas/Ok")->SetActive(true);
    Frame(script);
    EXPECT_EQ(clicks, "");
    Frame(script);
    EXPECT_EQ(clicks, "Ok;");
}

TEST_F(TapScriptTest, ATapThatMakesTheAppQuitIsTheUsersQuit) {
    BuildInterface();
    engine::SceneObject::Find("Canvas/Ok")->GetComponent<engine::Button>()->AddClickHandler([] {
        engine::Device::Instance().Quit();
    });
    TapScript script({{Kind::Tap, "Canvas/Dialog/Cancel", ""}, {Kind::Tap, "Canvas/Ok", ""}});
    // Ok was visible from the start, yet three frames get no further than Cancel, so the quit
    // handler has not run.
    for (int i = 0; i < 3; ++i) Frame(script);
    EXPECT_EQ(clicks, "Cancel;");
    EXPECT_FALSE(actions.UserQuit());
    for (int i = 0; i < 2; ++i) Frame(script);
    EXPECT_TRUE(actions.UserQuit());
}

TEST_F(TapScriptTest, AStepNeverPerformedNamesTheClosestPathOfItsKindThatWasShown) {
    const ScriptedInput tap{Kind::Tap, "Canvas/Dialog/Cancle", ""};
    const ScriptedInput type{Kind::Type, "Canvas/Nmae", "bob"};
    TapScript script({tap, type});
    // Nothing has been passed to Saw yet, so there is no path to suggest.
    EXPECT_EQ(script.NotPerformed(tap), "--tap Canvas/Dialog/Cancle was not performed; no button was shown");
    EXPECT_EQ(script.NotPerformed(type), "--type Canvas/Nmae=bob was not performed; no input field was shown");

    BuildInterface();
    script.Saw(gameplayer::ScreenReader::Read(player.Roots()));
    // Gone from the screen by the end: still named, as the run showed it.
    engine::SceneObject::Find("Canvas/Dialog")->SetActive(false);
    // The second screen lacks Cancel; paths from the earlier call must be kept for the suggestion
    // to work.
    script.Saw(gameplayer::ScreenReader::Read(player.Roots()));
    EXPECT_EQ(script.NotPerformed(tap),
              "--tap Canvas/Dialog/Cancle was not performed; the closest existing path is Canvas/Dialog/Cancel");
    // Of the fields, not of the buttons (Canvas/Ok is closer by letters).
    EXPECT_EQ(script.ClosestPath(type), "Canvas/Name");
}

}  // namespace
