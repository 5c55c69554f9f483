#pragma once
#include <functional>
#include <streambuf>
#include <string>

namespace gameplayer {

// A stream buffer that hands each finished line (without its line break) to a
// function. Not for use by two threads at once.
class LogLineBuffer : public std::streambuf {
public:
    explicit LogLineBuffer(std::function<void(const std::string&)> onLine) : onLine_(std::move(onLine)) {}

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;

private:
    std::function<void(const std::string&)> onLine_;
    std::string line_;
};

}  // namespace gameplayer
