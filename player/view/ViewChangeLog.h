#pragma once
#include <map>
#include <string>
#include <vector>

#include "player/view/Screen.h"

namespace gameplayer {

// The view where no terminal shows it: one information line per change of the screen,
// "view: " followed by the widget's kind, path and text, "view: hidden " and the path
// when a widget goes, or "view: notice " and the text. A slider's line comes only when
// the whole per cent it shows moves. When the scene changes, its widgets are listed
// afresh without a line for each that went.
class ViewChangeLog {
public:
    void Update(const Screen& screen, const std::vector<std::string>& newNotices);

private:
    std::string scene_;
    bool started_ = false;
    std::map<std::string, std::string> shown_;  // key of each widget -> what its line said
};

}  // namespace gameplayer
