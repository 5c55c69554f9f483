#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace gameplayer {

// What one member of a device profile accepts: a kind, and for numbers a range, for
// texts a set of values or a form, for objects their members. Checks a value and says, in
// words, what it accepts.
struct ProfileRule {
    enum class Kind { Text, Bool, Integer, Number, Choice, Form, Null, Object, Map, List, Either };

    Kind kind = Kind::Text;
    double min = 0, max = 0;                                // Integer, Number
    std::vector<std::string> choices;                       // Choice
    std::string form;                                       // Form: the texts it accepts, in words
    std::function<bool(const std::string&)> fits;           // Form: whether a text has the form
    std::vector<std::pair<std::string, ProfileRule>> members;  // Object: its known members
    std::vector<ProfileRule> parts;  // List, Map: the item rule; Either: the alternatives

    // Declared here and defaulted below the class: the members hold the type itself.
    ProfileRule();
    ProfileRule(const ProfileRule&);
    ProfileRule(ProfileRule&&) noexcept;
    ProfileRule& operator=(const ProfileRule&);
    ProfileRule& operator=(ProfileRule&&) noexcept;
    ~ProfileRule();

    static ProfileRule Text() { return {}; }
    static ProfileRule Bool() { return Of(Kind::Bool); }
    static ProfileRule Null() { return Of(Kind::Null); }
    static ProfileRule Integer(double min, double max) { return Of(Kind::Integer, min, max); }
    static ProfileRule Number(double min, double max) { return Of(Kind::Number, min, max); }
    static ProfileRule Choice(std::vector<std::string> choices);
    // A text that fits; form says in words which texts do.
    static ProfileRule Form(std::string form, std::function<bool(const std::string&)> fits);
    static ProfileRule Object(std::vector<std::pair<std::string, ProfileRule>> members);
    // An object of any member names, each value following the rule.
    static ProfileRule Map(ProfileRule value);
    // An object whose members are not looked at.
    static ProfileRule AnyObject() { return Of(Kind::Map); }
    static ProfileRule List(ProfileRule item);
    static ProfileRule Either(std::vector<ProfileRule> alternatives);

    static ProfileRule Of(Kind kind, double min = 0, double max = 0) {
        ProfileRule rule;
        rule.kind = kind;
        rule.min = min;
        rule.max = max;
        return rule;
    }

    // "a whole number from 0 to 42", "one of \"none\", \"mobile\"", ...
    std::string Accepts() const;
    // Whether the value is of this rule's kind, range and values (members not looked at).
    bool Admits(const nlohmann::json& value) const;
};

inline ProfileRule::ProfileRule() = default;
inline ProfileRule::ProfileRule(const ProfileRule&) = default;
inline ProfileRule::ProfileRule(ProfileRule&&) noexcept = default;
inline ProfileRule& ProfileRule::operator=(const ProfileRule&) = default;
inline ProfileRule& ProfileRule::operator=(ProfileRule&&) noexcept = default;
inline ProfileRule::~ProfileRule() = default;

}  // namespace gameplayer
