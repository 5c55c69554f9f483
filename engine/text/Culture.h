#pragma once
#include <string>
#include <string_view>

namespace engine {

// A culture by its locale name ("en-US", "de-DE"): the letter-case and number rules
// of a language and region. Current() is the simulated device's.
class Culture {
public:
    explicit Culture(std::string name);

    // The device's culture (Device::culture).
    static Culture Current();
    // Rules of no language or region.
    static Culture Invariant();

    const std::string& Name() const { return name_; }

    // The text in lower case under this culture's rules (so "I" becomes dotless i
    // in Turkish).
    std::string ToLower(std::string_view text) const;

    // The separators of decimal numbers, as UTF-8 texts.
    struct NumberSeparators {
        std::string decimal;
        std::string group;
    };
    NumberSeparators Separators() const;

private:
    std::string name_;
};

}  // namespace engine
