/*
 * Checks that ReadRecord fills a ClientInfo from JSON, leaving defaults for members the text
 * lacks.
 */
#include <gtest/gtest.h>

#include "ResManager/Config/ClientInfo.h"
#include "engine/json/Json.h"

namespace {

TEST(ClientInfo, ReadByTheRecordRules) {
    auto only = engine::json::ReadRecord<ClientInfo>(R"({"Tishen":true})");
    ASSERT_TRUE(only);
    EXPECT_TRUE(only->Tishen);
    EXPECT_EQ(only->serverId, 0);
    // The addresses that were not given hold no value.
    EXPECT_FALSE(only->CentralServerSocketURL);
    EXPECT_FALSE(only->CentralServerHttpURL);
    EXPECT_FALSE(only->NoticeURL);
    EXPECT_FALSE(only->PurchaseShield);
    EXPECT_FALSE(only->ShareShield);
    EXPECT_FALSE(only->Log);

    // Member names match in any case, the text "3" becomes the number 3, and the unknown member
    // extra is skipped.
    auto loose = engine::json::ReadRecord<ClientInfo>(
        R"({"tishen":false,"SERVERID":"3","NoticeURL":"http://n","extra":[1],"Log":true})");
    ASSERT_TRUE(loose);
    EXPECT_EQ(loose->serverId, 3);
    EXPECT_EQ(loose->NoticeURL, "http://n");
    EXPECT_TRUE(loose->Log);

    // Empty text gives null, but a list instead of an object throws.
    EXPECT_EQ(engine::json::ReadRecord<ClientInfo>(""), nullptr);
    EXPECT_THROW(engine::json::ReadRecord<ClientInfo>("[1]"), engine::json::ParseError);
}

}  // namespace
