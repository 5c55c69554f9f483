#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ResManager/Server/DecimalText.h"
#include "ResManager/Server/Event.h"
#include "ResManager/Server/LocalFileName.h"
#include "engine/core/LogCapture.h"

using ResModule::DecimalText;
using ResModule::LocalFileName;

namespace {

TEST(DecimalTextTest, IntegersWithWhiteSpaceAndSign) {
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    };
    const Case cases[] = {
        {"12", 12},           {"12\n", 12},          {" \t12\r\n", 12},     {"+7", 7},
        {"-3", -3},           {"0", 0},              {"007", 7},            {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},                  {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},               {"99999999999999999999", std::nullopt},
        {"", std::nullopt},   {"  ", std::nullopt},  {"+", std::nullopt},   {"-", std::nullopt},
        {"+-1", std::nullopt}, {"1 2", std::nullopt}, {"1.0", std::nullopt}, {"0x10", std::nullopt},
        {"12a", std::nullopt}, {"\xEF\xBB\xBF" "12", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DecimalText::ParseInt32(c.text), c.value);
    }
    EXPECT_TRUE(DecimalText::IsBlank(""));
    EXPECT_TRUE(DecimalText::IsBlank(" \r\n\t"));
    EXPECT_FALSE(DecimalText::IsBlank(" 1 "));
}

TEST(LocalFileNameTest, NamesThatStayInTheirFolder) {
    for (const char* name : {"common", "ui/main", "Android.abmf", "a/b/c.bin", "..a", "a..", "a/.b"})
        EXPECT_TRUE(LocalFileName::StaysInFolder(name)) << name;
    for (const std::string& name : std::vector<std::string>{"", "/abs", "..", "../x", "a/..", "a/../b", ".", "./a", "a/./b", "a//b", "a/",
                                   "a\\b", std::string("a\0b", 3), "a\tb", "a\x7f"})
        EXPECT_FALSE(LocalFileName::StaysInFolder(name)) << name;
}

struct Owner {
    using Changed = ResModule::Event<Owner, const std::string&>;
    static void Raise(const Changed& e, const std::string& text) { e.Raise(text); }
};

TEST(EventTest, HandlersRunInOrderAndCanBeRemoved) {
    Owner::Changed event;
    EXPECT_FALSE(event.HasHandlers());
    std::vector<std::string> seen;
    const auto first = event.Add([&](const std::string& t) { seen.push_back("1:" + t); });
    Owner::Changed::HandlerId second = 0;
    second = event.Add([&](const std::string& t) {
        seen.push_back("2:" + t);
        event.Remove(second);  // takes effect from the next raise
        event.Add([&](const std::string& u) { seen.push_back("3:" + u); });
    });
    event.Add([&](const std::string&) { throw std::runtime_error("handler failed"); });
    engine::LogCapture log;
    Owner::Raise(event, "a");
    EXPECT_EQ(seen, (std::vector<std::string>{"1:a", "2:a"}));
    EXPECT_TRUE(log.HasFragment(engine::LogLevel::Error, "handler failed"));
    seen.clear();
    EXPECT_TRUE(event.Remove(first));
    EXPECT_FALSE(event.Remove(first));
    Owner::Raise(event, "b");
    EXPECT_EQ(seen, (std::vector<std::string>{"3:b"}));
}

}  // namespace
