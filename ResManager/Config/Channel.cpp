#include "ResManager/Config/Channel.h"

std::string ChannelName(Channel channel) {
    switch (channel) {
        case Channel::Dev: return "Dev";
        case Channel::PQ: return "PQ";
        case Channel::PQWeb: return "PQWeb";
        case Channel::PQTT: return "PQTT";
        case Channel::PQIOS: return "PQIOS";
    }
    return std::to_string(static_cast<int32_t>(channel));
}
