#pragma once

namespace engine {

// Placeholder until the HTTP client lands: the player polls it once a frame.
class HttpClient {
public:
    static void Poll();
};

}  // namespace engine
