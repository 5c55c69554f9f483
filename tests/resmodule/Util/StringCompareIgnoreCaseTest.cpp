#include <gtest/gtest.h>

#include <map>
#include <string>
#include <unordered_map>

#include "ResManager/Util/StringCompareIgnoreCase.h"
#include "ResManager/Util/StringLessIgnoreCase.h"

using ResModule::StringCompareIgnoreCase;
using ResModule::StringLessIgnoreCase;

namespace {

TEST(StringCompareIgnoreCase, ServesAsMapComparer) {
    std::unordered_map<std::string, int, StringCompareIgnoreCase, StringCompareIgnoreCase> hashed;
    hashed["UI/Main"] = 1;
    hashed["ui/main"] = 2;  // the same entry; the first spelling is kept
    ASSERT_EQ(hashed.size(), 1u);
    EXPECT_EQ(hashed.begin()->first, "UI/Main");
    EXPECT_EQ(hashed.begin()->second, 2);

    std::map<std::string, int, StringLessIgnoreCase> ordered{{"Beta", 1}, {"alpha", 2}};
    EXPECT_EQ(ordered.count("BETA"), 1u);
    EXPECT_EQ(ordered.begin()->first, "alpha");
}

}  // namespace
