/*
 * Keeps the notices still on screen, each with its end time. Update must run for new ones to
 * appear; Current only filters by time.
 */
#include "player/view/NoticeBoard.h"

#include <algorithm>

#include "engine/android/sim/AndroidNoticeClass.h"

namespace gameplayer {

std::vector<std::string> NoticeBoard::Update(const std::vector<engine::ShownNotice>& shown, double now) {
    // A list shorter than the part already read has begun anew, so reading restarts at its first
    // notice.
    if (shown.size() < seen_) seen_ = 0;
    std::erase_if(entries_, [now](const Entry& e) { return e.until <= now; });
    std::vector<std::string> fresh;
    for (; seen_ < shown.size(); ++seen_) {
        const auto& notice = shown[seen_];
        const double lasts = notice.duration == engine::AndroidNoticeClass::LengthLong ? LongSeconds : ShortSeconds;
        // A long notice first seen at 10 s is gone at 13.5 s.
        entries_.push_back({notice.text, now + lasts});
        fresh.push_back(notice.text);
    }
    return fresh;
}

std::vector<std::string> NoticeBoard::Current(double now) const {
    std::vector<std::string> texts;
    for (const auto& e : entries_)
        if (e.until > now) texts.push_back(e.text);
    return texts;
}

}  // namespace gameplayer
