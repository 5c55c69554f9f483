#pragma once
#include <memory>
#include <string>

#include "engine/http/WebRequest.h"

namespace ResModule {

// A GET request to the address, sent.
std::unique_ptr<engine::WebRequest> SendGet(const std::string& address);

}  // namespace ResModule
