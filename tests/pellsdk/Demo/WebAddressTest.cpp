/*
 * Checks which texts IsUrl accepts as a web address. Each table row pairs a text with the expected
 * answer and becomes a test of its own, named after the row. Taken together, the rows ask for a
 * lower-case http or https scheme, a host of two or more non-empty labels joined by dots, and an
 * optional path of limited characters.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "sdk/Android/Demo/VMNXLudraEventHandler.h"

namespace {

struct UrlCase {
    const char* name;
    engine::json::Text text;
    bool matches;
};

// GoogleTest finds this overload by argument type and prints the row's name in place of its raw
// bytes.
void PrintTo(const UrlCase& c, std::ostream* os) { *os << c.name; }

// One final line feed is tolerated, a second one or a carriage return is not. The literal ending
// in "d" is split in two because a hex escape takes in every hex digit that follows, so an unsplit
// \xBFd would be read as one oversized escape.
const UrlCase kUrlCases[] = {
    {"PlainHttp", "http://example.com", true},
    {"Https", "https://www.example.com", true},
    {"PathWithAllowedMarks", "https://a.b/x/y.html?q=1&r=%20 s-t_u=", true},
    {"EmptyPath", "http://a.b/", true},
    {"HyphensAndDigitsInLabels", "http://my-host.9x-y.z", true},
    {"ChineseLabels", "http://例子.测试/路径", true},
    {"CombiningMark", "http://e\xCC\x81xample.com", true},
    {"NonLatinDigits", "http://\xD9\xA1\xD9\xA2.com", true},
    {"UnderscoreAndOtherConnector", "http://a_b.c\xE2\x80\xBF" "d", true},
    {"OneFinalLineBreak", "http://example.com/a\n", true},
    {"TwoFinalLineBreaks", "http://example.com/a\n\n", false},
    {"LineBreakInside", "http://example.com\n/a", false},
    {"FinalCarriageReturn", "http://example.com/a\r", false},
    {"FinalLineSeparator", "http://example.com/a\u2028", false},
    {"JoinerIsNoWordCharacter", "http://a\u200Db.com", false},
    {"HostWithoutDot", "http://localhost", false},
    {"Port", "http://example.com:8080/", false},
    {"OtherScheme", "ftp://example.com", false},
    {"UpperCaseScheme", "HTTP://example.com", false},
    {"NumberSignInPath", "http://example.com/a#b", false},
    {"EmptyLabel", "http://a..b", false},
    {"LeadingDot", "http://.a.b", false},
    {"TrailingDot", "http://a.b.", false},
    {"NothingAfterScheme", "http://", false},
    {"BlankInHost", "http://a b.c", false},
    {"SpacingMarkIsNoWordCharacter", "http://\xE0\xA4\x95\xE0\xA4\xBE.com", false},
    {"Symbol", "http://a\xE2\x82\xAC.com", false},
    {"LeadingBlank", " http://a.b", false},
    {"MalformedUtf8", "http://a\xFF.b", false},
    {"EncodedSurrogate", "http://a\xED\xA0\x80.b", false},
    {"Empty", "", false},
    {"Absent", std::nullopt, false},
};

class WebAddressTest : public ::testing::TestWithParam<UrlCase> {};

// Absent and malformed texts go through the same call, so they must give false and not an
// exception.
TEST_P(WebAddressTest, MatchesTheWholeText) {
    EXPECT_EQ(VMNXLudraEventHandler::IsUrl(GetParam().text), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(Texts, WebAddressTest, ::testing::ValuesIn(kUrlCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
