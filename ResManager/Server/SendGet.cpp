#include "ResManager/Server/SendGet.h"

namespace ResModule {

std::unique_ptr<engine::WebRequest> SendGet(const std::string& address) {
    auto request = engine::WebRequest::Get(address);
    request->Send();
    return request;
}

}  // namespace ResModule
