#pragma once

namespace engine {

// How a web request ended (InProgress until it has).
enum class WebRequestResult {
    InProgress,
    Success,
    ConnectionError,      // no connection, a broken or stalled transfer, a time-out
    ProtocolError,        // an answer with an HTTP status outside 2xx (into a file: other than 200)
    DataProcessingError,  // the body could not be taken: not of its announced or expected length, file not written
};

const char* WebRequestResultName(WebRequestResult result);

}  // namespace engine
