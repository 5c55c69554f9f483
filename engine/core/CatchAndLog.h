#pragma once
#include <exception>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

// Runs game code whose failure must not end the frame: an exception is logged at
// error level as "Exception in <where>: <what>" and goes no further. `where` is a
// text, or a function giving it (so that it is only built for the log line).
// True when the code ran to its end.
template <class F, class Where>
bool CatchAndLog(F&& code, Where&& where) {
    auto line = [&](const char* what) {
        std::string place;
        if constexpr (std::is_invocable_v<Where&>)
            place = where();
        else
            place = where;
        Log::Error("Exception in " + place + ": " + what);
    };
    try {
        std::forward<F>(code)();
        return true;
    } catch (const std::exception& e) {
        line(e.what());
    } catch (...) {
        line("unknown error");
    }
    return false;
}

}  // namespace engine
