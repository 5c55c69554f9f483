#pragma once

namespace engine {

// How a web request ended (InProgress until it has).
enum class WebRequestResult {
    InProgress,
    Success,
    ConnectionError,      // no connection, a broken or stalled transfer, a time-out
    ProtocolError,        // an answer with an HTTP status outside 2xx
    DataProcessingError,  // the body could not be taken: length mismatch, file not written
};

const char* WebRequestResultName(WebRequestResult result);

}  // namespace engine
