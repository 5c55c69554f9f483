/*
 * Checks the log lines ViewChangeLog writes as the screen changes from one update to the next. The
 * helper Update reads the current interface, passes it to the one changes object of the test and
 * returns the lines that call logged. Since changes remembers the previous screen, each expected
 * list depends on the updates before it.
 */
#include "player/view/ViewChangeLog.h"

#include <string>
#include <vector>

#include "player/view/ScreenReader.h"
#include "tests/player/ViewFixture.h"

namespace {

using Strings = std::vector<std::string>;

class ViewChangeLogTest : public playertest::ViewFixture {
protected:
    // The lines one update logs.
    Strings Update(const std::string& scene = "Main", const Strings& notices = {}) {
        // Without this, the lines of earlier updates would be returned again.
        log.Clear();
        changes.Update({scene, gameplayer::ScreenReader::Read(player.Roots()), {}}, notices);
        return log.Texts(engine::LogLevel::Info);
    }
    // Looked up by path at each call, so the interface has to be built first.
    engine::Slider& Bar() { return *engine::SceneObject::Find("Canvas/Bar")->GetComponent<engine::Slider>(); }
    engine::Text& BarLabel() { return *engine::SceneObject::Find("Canvas/Bar/Label")->GetComponent<engine::Text>(); }

    gameplayer::ViewChangeLog changes;
};

TEST_F(ViewChangeLogTest, OneLinePerChange) {
    BuildInterface();
    EXPECT_EQ(Update(), (Strings{
                            "view: text Canvas/Title \"Hello\"",
                            "view: slider Canvas/Bar 50% \"3 of 6\"",
                            "view: field Canvas/Name \"ann\"",
                            "view: button Canvas/Ok \"OK\"",
                            "view: button Canvas/Dialog/Cancel \"Cancel\"",
                        }));
    EXPECT_EQ(Update(), Strings{});

    // The line break must come out as a backslash and n, which keeps the change on one log line.
    engine::SceneObject::Find("Canvas/Title")->GetComponent<engine::Text>()->SetValue("Two\nlines");
    dialog->SetActive(false);
    EXPECT_EQ(Update("Main", {"a notice"}), (Strings{
                                                "view: text Canvas/Title \"Two\\nlines\"",
                                                "view: hidden Canvas/Dialog/Cancel",
                                                "view: notice \"a notice\"",
                                            }));
}

TEST_F(ViewChangeLogTest, SliderLineOnlyWhenTheWholePerCentMoves) {
    BuildInterface();
    Update();
    // 0.505 still counts as 50%, so neither the value nor the new label is logged. The label
    // appears with the next line, at 51%.
    Bar().SetValue(0.505f);
    BarLabel().SetValue("3.03 of 6");
    EXPECT_EQ(Update(), Strings{});
    Bar().SetValue(0.51f);
    EXPECT_EQ(Update(), Strings{"view: slider Canvas/Bar 51% \"3.03 of 6\""});
    Bar().SetValue(0.2f);  // back down counts too
    EXPECT_EQ(Update(), Strings{"view: slider Canvas/Bar 20% \"3.03 of 6\""});
}

TEST_F(ViewChangeLogTest, ANewSceneIsListedAfreshWithoutALineForEachWidgetThatWent) {
    BuildInterface();
    Update("First");
    // All five widgets go, but since the scene name changes too, no hidden lines are expected for
    // them.
    canvas->DestroyNow();
    Label("Only", nullptr, "next");
    EXPECT_EQ(Update("Second"), Strings{"view: text Only \"next\""});
}

}  // namespace
