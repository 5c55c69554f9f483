/*
 * Checks, with times passed in by hand, that NoticeBoard reports each notice once as new and keeps
 * it current for its duration.
 */
#include "player/view/NoticeBoard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/android/sim/AndroidNoticeClass.h"

namespace {

using engine::AndroidNoticeClass;
using engine::ShownNotice;
using Strings = std::vector<std::string>;

TEST(NoticeBoardTest, NoticesLastTheirDurationFromWhenTheyWereSeen) {
    gameplayer::NoticeBoard board;
    std::vector<ShownNotice> shown{{"short", AndroidNoticeClass::LengthShort}};
    EXPECT_EQ(board.Update(shown, 10.0), Strings{"short"});
    // The list only grows, so Update must return just the added entry. "short" lasts from 10.0 up
    // to but not including 12.0, "long" from 11.0 up to but not including 14.5.
    shown.push_back({"long", AndroidNoticeClass::LengthLong});
    EXPECT_EQ(board.Update(shown, 11.0), Strings{"long"});
    EXPECT_EQ(board.Update(shown, 11.5), Strings{});
    EXPECT_EQ(board.Current(11.9), (Strings{"short", "long"}));
    EXPECT_EQ(board.Current(12.0), Strings{"long"});
    EXPECT_EQ(board.Current(14.4), Strings{"long"});
    EXPECT_EQ(board.Current(14.5), Strings{});

    // The phone started afresh: its list begins again.
    EXPECT_EQ(board.Update({{"again", AndroidNoticeClass::LengthShort}}, 20.0), Strings{"again"});
    EXPECT_EQ(board.Current(20.0), Strings{"again"});
}

}  // namespace
