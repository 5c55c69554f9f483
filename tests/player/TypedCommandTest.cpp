/*
 * Checks the answers and effects of TypedCommand::Run for lines typed against a screen that was
 * read earlier. A bare number taps a button, and TARGET=TEXT fills a field named by its number,
 * its object's name or its full path. The second test changes the scene after the screen was read,
 * so the numbers point to widgets that are hidden or destroyed.
 */
#include "player/view/TypedCommand.h"

#include <string>

#include "player/view/ScreenReader.h"
#include "tests/player/ViewFixture.h"

namespace {

using gameplayer::TypedCommand;

class TypedCommandTest : public playertest::ViewFixture {
protected:
    std::string Field() const {
        return engine::SceneObject::Find("Canvas/Name")->GetComponent<engine::TextField>()->Value();
    }
    gameplayer::WidgetActions actions;
};

TEST_F(TypedCommandTest, NumbersTapButtonsAndFillFields) {
    BuildInterface();
    // Numbers as the view showed them: 1 the field, 2 "OK", 3 "Cancel".
    const gameplayer::Screen shown{"Main", gameplayer::ScreenReader::Read(player.Roots()), {}};
    // The clicks and field columns hold the state so far, not one line's effect, because the rows
    // share one interface. Moving a row therefore changes what later rows must expect. The row
    // 1=bob = b shows that only the first equals sign splits and that spaces in the text are kept.
    const struct {
        std::string line, answer, clicks, field;
    } cases[] = {
        {"2", "tapped 2", "Ok;", "ann"},
        {" 3 ", "tapped 3", "Ok;Cancel;", "ann"},
        {"1", "1 is a field: type 1=TEXT", "Ok;Cancel;", "ann"},
        {"7", "no button 7", "Ok;Cancel;", "ann"},
        {"OK", "type a button's number, or FIELD=TEXT", "Ok;Cancel;", "ann"},
        {"=x", "type a button's number, or FIELD=TEXT", "Ok;Cancel;", "ann"},
        {"1=bob = b", "filled 1", "Ok;Cancel;", "bob = b"},
        {"Name=", "filled Name", "Ok;Cancel;", ""},
        {"Canvas/Name=cy", "filled Canvas/Name", "Ok;Cancel;", "cy"},
        {"2=x", "no field 2", "Ok;Cancel;", "cy"},
        {"Title=x", "no field Title", "Ok;Cancel;", "cy"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TypedCommand::Run(c.line, shown, actions), c.answer) << c.line;
        EXPECT_EQ(clicks, c.clicks) << c.line;
        EXPECT_EQ(Field(), c.field) << c.line;
    }
}

TEST_F(TypedCommandTest, WidgetsHiddenOrGoneSinceTheyWereShown) {
    BuildInterface();
    // Read before the changes below, so that the numbers still refer to the old widgets.
    const gameplayer::Screen shown{"Main", gameplayer::ScreenReader::Read(player.Roots()), {}};
    dialog->SetActive(false);
    // The tap goes to the button, which ignores it when hidden, as on a phone.
    EXPECT_EQ(TypedCommand::Run("3", shown, actions), "tapped 3");
    EXPECT_EQ(clicks, "");
    engine::SceneObject::Find("Canvas/Ok")->DestroyNow();
    EXPECT_EQ(TypedCommand::Run("2", shown, actions), "button 2 is gone");
    // Unlike a hidden button, which still answers as tapped, a hidden field is reported as gone
    // and keeps its text.
    engine::SceneObject::Find("Canvas/Name")->SetActive(false);
    EXPECT_EQ(TypedCommand::Run("1=z", shown, actions), "field 1 is gone");
    EXPECT_EQ(Field(), "ann");
}

}  // namespace
