/*
 * Logs the difference between successive screens. Each Update builds a map from widget keys to
 * states, logs the items that are new or whose state differs from the previous map, then the keys
 * that have vanished, and finally keeps the new map for the next call. Notices are passed in
 * separately and are logged each time, without comparison.
 */
#include "player/view/ViewChangeLog.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "player/view/ScreenLayout.h"

namespace gameplayer {

namespace {

// The text as a JSON string: quoted, line breaks written as \n.
std::string Quoted(const std::string& text) {
    // Invalid UTF-8 is replaced, as the default handler would throw, and the indent of -1 keeps
    // the result on one line.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

const char* KindName(ScreenItemKind kind) {
    switch (kind) {
    case ScreenItemKind::Text: return "text";
    case ScreenItemKind::Field: return "field";
    case ScreenItemKind::Button: return "button";
    case ScreenItemKind::Slider: return "slider";
    }
    return "";
}

// What decides whether a widget's line is written again.
std::string State(const ScreenItem& item) {
    // A slider is compared by its per cent alone, so a changed caption does not bring a new line
    // by itself.
    return item.kind == ScreenItemKind::Slider ? std::to_string(ScreenLayout::Percent(item.value)) : item.text;
}

std::string Line(const ScreenItem& item) {
    std::string line = std::string("view: ") + KindName(item.kind) + " " + item.path + " ";
    if (item.kind == ScreenItemKind::Slider) line += std::to_string(ScreenLayout::Percent(item.value)) + "% ";
    return line + Quoted(item.text);
}

}  // namespace

void ViewChangeLog::Update(const Screen& screen, const std::vector<std::string>& newNotices) {
    if (!started_ || screen.scene != scene_) {
        // Forgetting the old widgets here keeps the loop over vanished keys from reporting them.
        shown_.clear();
        scene_ = screen.scene;
        started_ = true;
    }
    std::map<std::string, std::string> now;
    std::map<std::string, int> occurrences;
    for (const auto& item : screen.items) {
        // Objects of the same path are told apart by their order.
        const std::string base = std::string(KindName(item.kind)) + " " + item.path;
        // Two buttons at path A/B get the keys "button A/B" and "button A/B#1". If the first goes,
        // the second takes over the plain key, and "A/B#1" is the one reported hidden.
        const int n = occurrences[base]++;
        const std::string key = n == 0 ? base : base + "#" + std::to_string(n);
        const std::string state = State(item);
        const auto before = shown_.find(key);
        if (before == shown_.end() || before->second != state) engine::Log::Info(Line(item));
        now[key] = state;
    }
    for (const auto& [key, state] : shown_)
        if (!now.count(key)) engine::Log::Info("view: hidden " + key.substr(key.find(' ') + 1));
    shown_ = std::move(now);
    for (const auto& notice : newNotices) engine::Log::Info("view: notice " + Quoted(notice));
}

}  // namespace gameplayer
