#include "engine/http/HttpClient.h"

namespace engine {
void HttpClient::Poll() {}
}  // namespace engine
