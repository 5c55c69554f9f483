#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace pellsdkdemo_nx {

// The web address pattern of the demo:
//   ^http(s)?://([\w-]+\.)+[\w-]+(/[\w- ./?%&=]*)?$
// matched case-sensitively over the code points of UTF-8 text, with \w a word
// character of any script (WordCharacter) and "$" also matching before one line
// break that ends the text.
class WebAddressPattern {
public:
    WebAddressPattern() = delete;

    // False for text that is not well-formed UTF-8.
    static bool Matches(std::string_view text);

private:
    // The code points, or false when the bytes are not well-formed UTF-8.
    static bool Decode(std::string_view text, std::u32string& out);
    static bool IsHostCharacter(char32_t c);
    static bool IsPathCharacter(char32_t c);
};

}  // namespace pellsdkdemo_nx
