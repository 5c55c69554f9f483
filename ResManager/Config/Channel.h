#pragma once
#include <cstdint>
#include <string>

// The distribution channel, fixed per build. The settings store it as a plain
// integer, so a value may have no member: 11 and 14 have meanings of their own.
enum class Channel : int32_t {
    Dev = 0,
    PQ = 20,
    PQWeb = 21,
    PQTT = 22,
    PQIOS = 23,
};

// The channel as a path segment: its member name, or the decimal value when no
// member names it ("11").
std::string ChannelName(Channel channel);
