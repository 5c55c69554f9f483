/*
 * Flattens a tree of scene objects into a list of widget items, depth first. One Walk carries both
 * the growing list and the running number through the whole pass, so numbering continues from one
 * root to the next. A plain object adds its own items before its children are visited. A button or
 * slider instead gathers its caption from its children first, adds one item, and then visits the
 * children that are not caption parts.
 */
#include "player/view/ScreenReader.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

namespace gameplayer {

using engine::SceneObject;

namespace {

bool Visible(const SceneObject& object) { return object.IsAlive() && object.ActiveFlag(); }

// A text that has children of its own does not count, so its subtree is still walked and nothing
// in it is lost.
bool IsCaptionPart(const SceneObject& child) {
    return child.GetComponent<engine::Text>() && !child.GetComponent<engine::Button>() &&
           !child.GetComponent<engine::Slider>() && !child.GetComponent<engine::TextField>() &&
           child.Children().empty();
}

void Append(std::string& caption, const engine::Text* text) {
    if (!text || text->Value().empty()) return;
    if (!caption.empty()) caption += ' ';
    caption += text->Value();
}

class Walk {
public:
    std::vector<ScreenItem> items;

    void Visit(SceneObject& object) {
        if (!Visible(object)) return;
        const auto* button = object.GetComponent<engine::Button>();
        const auto* slider = object.GetComponent<engine::Slider>();
        if (button || slider) {
            VisitCaptioned(object, slider);
            return;
        }
        // An object with both a field and a text gives two items, the field first; only the field
        // uses up a number.
        if (const auto* field = object.GetComponent<engine::TextField>())
            Add(ScreenItemKind::Field, object, field->Value(), ++number_);
        if (const auto* text = object.GetComponent<engine::Text>(); text && !text->Value().empty())
            Add(ScreenItemKind::Text, object, text->Value());
        for (const auto& child : object.Children()) Visit(*child);
    }

private:
    void VisitCaptioned(SceneObject& object, const engine::Slider* slider) {
        std::string caption;
        Append(caption, object.GetComponent<engine::Text>());
        for (const auto& child : object.Children())
            if (Visible(*child) && IsCaptionPart(*child)) Append(caption, child->GetComponent<engine::Text>());
        // An object that is both slider and button is listed as a slider, and sliders keep number
        // 0 so that they leave no gap in the numbering.
        if (slider)
            Add(ScreenItemKind::Slider, object, caption, 0).value = slider->Value();
        else
            Add(ScreenItemKind::Button, object, caption, ++number_);
        for (const auto& child : object.Children())
            if (!IsCaptionPart(*child)) Visit(*child);
    }

    ScreenItem& Add(ScreenItemKind kind, SceneObject& object, const std::string& text, int number = 0) {
        ScreenItem item;
        item.kind = kind;
        item.path = object.Path();
        item.text = text;
        item.number = number;
        // Held weakly, so the list does not keep a destroyed object alive; a user of the item must
        // lock it and expect null.
        item.object = object.WeakRef();
        return items.emplace_back(std::move(item));
    }

    int number_ = 0;
};

}  // namespace

std::vector<ScreenItem> ScreenReader::Read(const std::vector<std::shared_ptr<SceneObject>>& roots) {
    Walk walk;
    for (const auto& root : roots) walk.Visit(*root);
    // A plain return of a member would copy the list, hence the explicit move.
    return std::move(walk.items);
}

}  // namespace gameplayer
