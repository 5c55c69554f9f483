#pragma once
#include <string>

namespace engine {

// The text of an errno value, safe to call from any thread (unlike strerror,
// whose text may live in a buffer that every thread shares).
std::string SystemErrorText(int code);

}  // namespace engine
