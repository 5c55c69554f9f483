#pragma once

namespace pellsdkdemo_nx {

// The word characters of web address patterns, of any script: a letter, a decimal
// digit, a non-spacing mark or a connecting punctuation mark such as "_".
class WordCharacter {
public:
    WordCharacter() = delete;

    static bool Is(char32_t codePoint);
};

}  // namespace pellsdkdemo_nx
