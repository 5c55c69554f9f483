/*
 * Carries out one typed line and returns a short answer for each outcome. What stands before the
 * first '=' selects the widget, and the presence of '=' decides between filling and tapping. The
 * item comes from the screen as it was shown, so its object may have gone since; that is why it is
 * locked before use and a failure is answered with "is gone".
 */
#include "player/view/TypedCommand.h"

#include <charconv>
#include <optional>

#include "player/view/ScreenLayout.h"

namespace gameplayer {

namespace {

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<int> Number(const std::string& text) {
    int n = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, n);
    // Parsing stops at the first character that does not belong to the number, so the end check
    // turns down "3x"; a value too large for an int is turned down through the error code.
    if (text.empty() || error != std::errc() || ptr != end) return std::nullopt;
    return n;
}

// When several fields share a name, the first on the screen wins; a full path tells them apart.
const ScreenItem* FieldNamed(const Screen& shown, const std::string& name) {
    for (const auto& item : shown.items)
        if (item.kind == ScreenItemKind::Field && (item.path == name || ScreenLayout::Name(item.path) == name))
            return &item;
    return nullptr;
}

constexpr const char* Usage = "type a button's number, or FIELD=TEXT";

}  // namespace

std::string TypedCommand::Run(const std::string& line, const Screen& shown, WidgetActions& actions) {
    const size_t equals = line.find('=');
    // Without '=' the position is npos, and substr then takes the whole line.
    const std::string target = Trim(line.substr(0, equals));
    if (target.empty()) return Usage;
    const auto number = Number(target);
    const ScreenItem* item = number ? shown.Numbered(*number) : nullptr;
    if (equals == std::string::npos) {
        if (!number) return Usage;
        if (!item) return "no button " + target;
        if (item->kind != ScreenItemKind::Button) return target + " is a field: type " + target + "=TEXT";
        auto object = item->object.lock();
        if (!object || !actions.Tap(*object)) return "button " + target + " is gone";
        return "tapped " + target;
    }
    // A target that reads as a number is not looked up as a name, even if no item has that number.
    if (!number) item = FieldNamed(shown, target);
    if (!item || item->kind != ScreenItemKind::Field) return "no field " + target;
    auto object = item->object.lock();
    // Only the target is trimmed: "name = Bob" fills the field with " Bob", its leading space
    // included.
    if (!object || !actions.Fill(*object, line.substr(equals + 1))) return "field " + target + " is gone";
    return "filled " + target;
}

}  // namespace gameplayer
