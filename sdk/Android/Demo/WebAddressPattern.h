#pragma once
#include <string_view>

namespace pellsdkdemo_nx {

// The web address pattern of the demo:
//   ^http(s)?://([\w-]+\.)+[\w-]+(/[\w- ./?%&=]*)?$
// matched case-sensitively over the code points of UTF-8 text, with \w a word
// character of any script (a letter, a decimal digit, a non-spacing mark or a
// connecting punctuation mark) and "$" also matching before one line break ("\n")
// that ends the text.
class WebAddressPattern {
public:
    WebAddressPattern() = delete;

    // False for text that is not well-formed UTF-8 and on any error of the match.
    static bool Matches(std::string_view text);
};

}  // namespace pellsdkdemo_nx
