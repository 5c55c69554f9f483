#include "ChannelFixture.h"

#include <map>

#include "BranchSdkExtern/ChannelFormatError.h"
#include "BranchSdkExtern/ChannelIndexError.h"
#include "BranchSdkExtern/ChannelNullError.h"
#include "BranchSdkExtern/DecimalNumber.h"
#include "sdk/Android/Bean/PellSDKPayBean.h"

using namespace BranchSdkExtern;
using channeltest::Strings;

namespace {

// An order text of count fields, the used ones filled, with some replaced.
std::string Order(const std::map<int, std::string>& changes = {}, int count = 30) {
    std::map<int, std::string> fields{{3, "6.5"},   {5, "s1"},  {8, "r8"},   {9, "gem_60"},  {10, "cp-1"},
                                      {16, "12"},   {17, "0"},  {18, "1"},   {20, "60"},     {22, "区服一"},
                                      {25, "guild"}, {26, "1700000000"}, {27, "sig"}, {28, "shop_9"}};
    for (const auto& [i, v] : changes) fields[i] = v;
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i) text += "&";
        if (auto it = fields.find(i); it != fields.end()) text += it->second;
    }
    return text;
}

ChannelBytes Bytes(const std::string& s) { return ChannelBytes(s.begin(), s.end()); }

const char* const PayParam =
    R"({"extData":"","productId":"gem_60","productName":"shop_9","serverId":"s1","serverName":"区服一",)"
    R"("roleId":"r8","roleName":"玩家","roleType":"","roleLevel":12,"roleBronLevel":"0","roleLevelMTime":"0",)"
    R"("partyName":"guild","cpOrderId":"cp-1","orderTime":"1700000000","sign":"sig","radio":10,"money":6.5,)"
    R"("gameCoin":60,"subscription":false})";

class PaymentTest : public channeltest::ChannelFixture {
protected:
    PaymentTest() {
        UseProfile({{"publisherSdk", {{"payOrderId", "PO-88"}}}});
        AllChannelSdk::CallChannelMethod("PreInitSDK", ChannelArgs{nullptr});
        Settle();
        log.Clear();
    }
    void Pay(const ChannelValue& message, const ChannelValue& product = Bytes("gem_60"),
             const ChannelValue& role = Bytes("玩家")) {
        AllChannelSdk::CallChannelMethod("RequestPayment", ChannelArgs{message, product, role});
    }
    Strings PayRequests() { return engine::PublisherNativeSdk::RequestTexts("pay"); }
};

TEST_F(PaymentTest, AnOrderBecomesOnePayRequest) {
    const std::string order = Order();
    Pay(order);
    EXPECT_EQ(TakeInfo(), (Strings{"[AllChannelsdk] _RequestPayment: " + order,
                                   std::string("=====PayPQSDKParam") + PayParam + "====="}));
    const Strings sent = PayRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(sent[0]), nlohmann::json::parse(PayParam));
    EXPECT_EQ(sent[0].rfind("{\n  \"extData\": \"\",\n  \"productId\"", 0), 0u) << "indented";
    EXPECT_NE(sent[0].find("\n  \"money\": 6.5,\n"), std::string::npos);

    Settle();
    EXPECT_EQ(TakeInfo(), Strings{"=====PayPQSDKSuccess====="});
    EXPECT_EQ(TakeMessages(), Strings{"9002ΠPO-88"});
}

TEST_F(PaymentTest, OrderTextsAcceptedAndRefused) {
    enum class Result { Sent, IndexError, FormatError, FormatErrorAfterLine };
    struct Case {
        const char* label;
        std::string order;
        Result result;
        float money = 6.5f;
    };
    const Case cases[] = {
        {"exactly 30 fields", Order(), Result::Sent},
        {"31 fields", Order({{30, "extra"}}, 31), Result::Sent},
        {"29 fields", Order({}, 29), Result::IndexError},
        {"unread fields filled", Order({{0, "x"}, {11, "y"}, {29, "z"}}), Result::Sent},
        {"empty field 20", Order({{20, ""}}), Result::FormatError},
        {"field 17 not a number", Order({{17, "x"}}), Result::FormatError},
        {"field 18 a fraction", Order({{18, "1.5"}}), Result::FormatError},
        {"field 16 beyond 32 bits", Order({{16, "2147483648"}}), Result::FormatError},
        {"blanks and signs", Order({{16, " +7 "}, {17, "-2147483648"}, {18, "\t0"}}), Result::Sent},
        {"amount not a number", Order({{3, "six"}}), Result::FormatErrorAfterLine},
        {"amount with a comma as decimal point", Order({{3, "6.5,"}}), Result::FormatErrorAfterLine},
        {"empty amount", Order({{3, ""}}), Result::FormatErrorAfterLine},
        {"amount with group separators", Order({{3, "1,234.5"}}), Result::Sent, 1234.5f},
        {"amount in exponent form", Order({{3, " 6.5e1 "}}), Result::Sent, 65.0f},
    };
    for (const auto& c : cases) {
        device.ClearLog();
        log.Clear();
        switch (c.result) {
            case Result::Sent:
                Pay(c.order);
                ASSERT_EQ(PayRequests().size(), 1u) << c.label;
                EXPECT_EQ(nlohmann::json::parse(PayRequests()[0])["money"].get<float>(), c.money) << c.label;
                break;
            case Result::IndexError:
                EXPECT_THROW(Pay(c.order), ChannelIndexError) << c.label;
                break;
            case Result::FormatError:
            case Result::FormatErrorAfterLine:
                EXPECT_THROW(Pay(c.order), ChannelFormatError) << c.label;
                break;
        }
        if (c.result != Result::Sent) {
            EXPECT_TRUE(PayRequests().empty()) << c.label;
            const Strings lines = c.result == Result::FormatErrorAfterLine
                                      ? Strings{"[AllChannelsdk] _RequestPayment: " + c.order}
                                      : Strings{};
            EXPECT_EQ(log.AllTexts(), lines) << c.label;
        }
    }
}

TEST_F(PaymentTest, TheByteArrays) {
    EXPECT_THROW(Pay(Order(), nullptr), ChannelNullError);
    EXPECT_THROW(Pay(Order(), Bytes("p"), nullptr), ChannelNullError);
    EXPECT_THROW(Pay(nullptr), ChannelNullError);
    EXPECT_TRUE(PayRequests().empty());

    // The product bytes never reach the SDK; the role name is decoded, bad bytes as U+FFFD.
    Pay(Order(), ChannelBytes{0xFF}, ChannelBytes{'A', 0xFF, 'B', 0xE4, 0xBD, 'C', 0xF0, 0x9F, 0x98, 0x80});
    ASSERT_EQ(PayRequests().size(), 1u);
    const auto sent = nlohmann::json::parse(PayRequests()[0]);
    EXPECT_EQ(sent["roleName"], "A\uFFFDB\uFFFDC\U0001F600");
    EXPECT_EQ(sent["productId"], "gem_60");
}

TEST_F(PaymentTest, ResultsOfThePayment) {
    pellsdk::PellSDKPayBean paid;
    AllChannelSdk::PQPaySuccess(paid);
    paid.platformOrderID = "";
    AllChannelSdk::PQPaySuccess(paid);
    EXPECT_EQ(TakeMessages(), (Strings{"9002Π", "9002Π"}));

    UseProfile({{"publisherSdk", {{"failures", {{"pay", {{"code", "-2"}, {"msg", "cancelled"}}}}}}}});
    Pay(Order());
    log.Clear();
    Settle();
    EXPECT_EQ(TakeInfo(), (Strings{"=====PayPQSDKFail=====", "errCode:-2msg:cancelled"}));
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(PaymentTest, RoleReports) {
    const ChannelTextList nine{"r1", "名字", "33", "s2", "服务器", "12.5", "guild", "1690000000", "1695000000"};
    const std::string record =
        R"({"extData":null,"dataType":1002,"roleId":"r1","roleName":"名字","roleLevel":33,"serverId":"s2",)"
        R"("serverName":"服务器","balance":12.5,"partyName":"guild","vipLevel":0,"roleCreateTime":"1690000000",)"
        R"("roleUpgradeTime":"1695000000","power":0,"roleType":"","roleBronLevel":"0"})";
    ChannelTextList ten = nine;
    ten.push_back("99");
    for (const auto& list : {nine, ten}) {
        device.ClearLog();
        AllChannelSdk::CallChannelMethod("SendPQRoleEvent", ChannelArgs{1002, list});
        EXPECT_EQ(TakeInfo(), Strings{"=====PQSDKReportRoleInfo" + record + "====="});
        const auto sent = engine::PublisherNativeSdk::RequestTexts("reportRoleInfo");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(nlohmann::json::parse(sent[0]), nlohmann::json::parse(record));
    }

    device.ClearLog();
    ChannelTextList badLevel = nine;
    badLevel[2] = "3x";
    ChannelTextList badBalance = nine;
    badBalance[5] = "";
    ChannelTextList absentLevel = nine;
    absentLevel[2] = std::nullopt;
    EXPECT_THROW(AllChannelSdk::CallChannelMethod("SendPQRoleEvent", ChannelArgs{1002, ChannelTextList(8, "x")}),
                 ChannelIndexError);
    EXPECT_THROW(AllChannelSdk::CallChannelMethod("SendPQRoleEvent", ChannelArgs{1002, nullptr}), ChannelNullError);
    EXPECT_THROW(AllChannelSdk::PQReportRoleInfo(1002, &badLevel), ChannelFormatError);
    EXPECT_THROW(AllChannelSdk::PQReportRoleInfo(1002, &badBalance), ChannelFormatError);
    EXPECT_THROW(AllChannelSdk::PQReportRoleInfo(1002, &absentLevel), ChannelNullError);
    EXPECT_TRUE(log.AllTexts().empty());
    EXPECT_TRUE(engine::PublisherNativeSdk::RequestTexts("reportRoleInfo").empty());
}

TEST(DecimalNumberTest, Integers) {
    const std::pair<const char*, std::optional<int32_t>> cases[] = {
        {"0", 0},       {"-0", 0},     {" 42\t", 42},   {"+2147483647", 2147483647}, {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt}, {"", std::nullopt}, {"  ", std::nullopt}, {"+", std::nullopt},
        {"1 2", std::nullopt}, {"1,000", std::nullopt}, {"0x10", std::nullopt}, {"١٢", std::nullopt},
        {"00012", 12},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(DecimalNumber::ParseInt32(text), value) << text;
}

TEST(DecimalNumberTest, Amounts) {
    const auto enUs = engine::Culture("en-US").Separators();
    const std::pair<const char*, std::optional<float>> cases[] = {
        {"6", 6.0f},        {" -0.5 ", -0.5f}, {"1,234.5", 1234.5f}, {"1,5", 15.0f}, {".5", 0.5f},
        {"5.", 5.0f},       {"1e3", 1000.0f},  {"2.5E-1", 0.25f},    {"1e-60", 0.0f}, {"1e60", std::nullopt},
        {",5", std::nullopt}, {"1.2.3", std::nullopt}, {"1e", std::nullopt}, {"NaN", std::nullopt},
        {"Infinity", std::nullopt}, {"6,5 元", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(DecimalNumber::ParseFloat(text, enUs), value) << text;
}

TEST(DecimalNumberTest, SeparatorsOfOtherCultures) {
    struct Case {
        const char* culture;
        const char* text;
        std::optional<float> value;
    };
    const Case cases[] = {
        {"de-DE", "6,5", 6.5f},
        {"de-DE", "1.234,5", 1234.5f},
        {"de-DE", "6.5", 65.0f},
        {"de-DE", "1,2,3", std::nullopt},
        {"de-DE", ".5", std::nullopt},  // a group separator goes after a digit
        {"de-DE", "-2,5E-1", -0.25f},
        {"fr-FR", "1\u202F234,5", 1234.5f},  // narrow no-break space groups
        {"fr-FR", "1 234,5", std::nullopt},
        {"de-CH", "1\u2019234.5", 1234.5f},
        {"no-such-culture", "1,234.5", 1234.5f},  // no culture's rules: as en-US
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecimalNumber::ParseFloat(c.text, engine::Culture(c.culture).Separators()), c.value)
            << c.culture << " " << c.text;
    }
}

TEST_F(PaymentTest, AmountAndBalanceInTheDeviceCulture) {
    const std::pair<const char*, float> cases[] = {{"en-US", 65.0f}, {"de-DE", 6.5f}};
    for (const auto& [culture, value] : cases) {
        engine::Device::Instance().culture = culture;
        device.ClearLog();
        Pay(Order({{3, "6,5"}}));
        ASSERT_EQ(PayRequests().size(), 1u) << culture;
        EXPECT_EQ(nlohmann::json::parse(PayRequests()[0])["money"].get<float>(), value) << culture;

        const ChannelTextList role{"r1", "n", "33", "s2", "sn", "6,5", "g", "1", "2"};
        AllChannelSdk::PQReportRoleInfo(1002, &role);
        const auto sent = engine::PublisherNativeSdk::RequestTexts("reportRoleInfo");
        ASSERT_EQ(sent.size(), 1u) << culture;
        EXPECT_EQ(nlohmann::json::parse(sent[0])["balance"].get<float>(), value) << culture;
    }
}

}  // namespace
