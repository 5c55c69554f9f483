#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

struct LogLine {
    LogLevel level;
    std::string text;
};

// Collects log lines while it lives (tests read them back).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    // Lines of one level, texts only.
    std::vector<std::string> Texts(LogLevel level) const;
    std::vector<std::string> AllTexts() const;
    // How many lines at this level equal the text exactly.
    int Count(LogLevel level, const std::string& text) const;
    bool Has(LogLevel level, const std::string& text) const { return Count(level, text) > 0; }
    // Whether some line at this level contains the fragment.
    bool HasFragment(LogLevel level, const std::string& fragment) const;
    void Clear();

private:
    class Sink;
    std::shared_ptr<Sink> sink_;
};

}  // namespace engine
