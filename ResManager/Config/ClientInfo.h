#pragma once
#include <cstdint>

#include "engine/json/Fields.h"
#include "engine/json/Text.h"

// The client configuration read from "client.json". Only Tishen and serverId are
// read by the launcher; the rest is for the game's code.
struct ClientInfo {
    bool Tishen = false;  // review mode: the "Audit" resource tree
    engine::json::Text CentralServerSocketURL;
    engine::json::Text CentralServerHttpURL;
    engine::json::Text NoticeURL;
    bool PurchaseShield = false;
    bool ShareShield = false;
    int32_t serverId = 0;  // app tree folder outside review mode: 1 test, 2 review, 3 production
    bool Log = false;
    ENGINE_JSON_FIELDS(ClientInfo, Tishen, CentralServerSocketURL, CentralServerHttpURL, NoticeURL,
                       PurchaseShield, ShareShield, serverId, Log)
};
