#pragma once
#include <memory>
#include <string_view>

namespace engine {

// A regular expression compiled once, matched over the code points of UTF-8 text
// (ICU's syntax and Unicode properties). "$" matches at the end and before one line
// break ("\n") that ends the text, no other line end.
class TextPattern {
public:
    explicit TextPattern(std::u16string_view pattern);
    ~TextPattern();
    TextPattern(const TextPattern&) = delete;
    TextPattern& operator=(const TextPattern&) = delete;

    // Whether the pattern occurs in the text; false for text that is not well-formed
    // UTF-8, for a pattern that did not compile and on any error of the match.
    bool Finds(std::string_view text) const;

private:
    struct Compiled;
    std::unique_ptr<Compiled> compiled_;
};

}  // namespace engine
