/*
 * Checks which widgets ScreenReader::Read reports for a scene tree, and in what order. Both tests
 * build the fixture's interface, read the player's roots and compare the items, cut down by
 * Summary, with a literal list. Fields and buttons share one numbering that starts at 1, while
 * texts and sliders carry 0.
 */
#include "player/view/ScreenReader.h"

#include <string>
#include <vector>

#include "tests/player/ViewFixture.h"

namespace {

using gameplayer::ScreenItem;
using gameplayer::ScreenItemKind;
using gameplayer::ScreenReader;

// Leaves out an item's value and object, so that whole lists compare with one EXPECT_EQ.
struct Seen {
    ScreenItemKind kind;
    std::string path, text;
    int number;
    bool operator==(const Seen&) const = default;
};

std::vector<Seen> Summary(const std::vector<ScreenItem>& items) {
    std::vector<Seen> seen;
    for (const auto& item : items) seen.push_back({item.kind, item.path, item.text, item.number});
    return seen;
}

class ScreenReaderTest : public playertest::ViewFixture {};

TEST_F(ScreenReaderTest, ListsVisibleWidgetsInOrderWithCaptionsAndNumbers) {
    BuildInterface();
    const auto items = ScreenReader::Read(player.Roots());
    // Bar/Label and Cancel/Label get no items of their own: their texts become the captions of the
    // slider and the button.
    const std::vector<Seen> expected{
        {ScreenItemKind::Text, "Canvas/Title", "Hello", 0},
        {ScreenItemKind::Slider, "Canvas/Bar", "3 of 6", 0},
        {ScreenItemKind::Field, "Canvas/Name", "ann", 1},
        {ScreenItemKind::Button, "Canvas/Ok", "OK", 2},
        {ScreenItemKind::Button, "Canvas/Dialog/Cancel", "Cancel", 3},
    };
    EXPECT_EQ(Summary(items), expected);
    EXPECT_FLOAT_EQ(items[1].value, 0.5f);
    EXPECT_EQ(items[3].object.lock().get(), engine::SceneObject::Find("Canvas/Ok"));
}

TEST_F(ScreenReaderTest, HiddenSubtreesEmptyTextsAndDestroyedObjectsAreNotShown) {
    BuildInterface();
    // Cancel itself stays active; it must vanish because its parent is hidden.
    dialog->SetActive(false);
    engine::SceneObject::Find("Canvas/Title")->GetComponent<engine::Text>()->SetValue("");
    engine::SceneObject::Find("Canvas/Bar/Label")->SetActive(false);  // a hidden caption part
    // Name held number 1, so without it Ok moves from 2 to 1 and Inner gets 2.
    engine::SceneObject::Find("Canvas/Name")->DestroyNow();
    // A child of a button that is more than a caption is listed on its own.
    auto& inner = Object("Inner", engine::SceneObject::Find("Canvas/Ok"));
    ButtonWithClicks(inner);

    const std::vector<Seen> expected{
        {ScreenItemKind::Slider, "Canvas/Bar", "", 0},
        {ScreenItemKind::Button, "Canvas/Ok", "OK", 1},
        {ScreenItemKind::Button, "Canvas/Ok/Inner", "", 2},
    };
    EXPECT_EQ(Summary(ScreenReader::Read(player.Roots())), expected);
}

}  // namespace
