/*
 * Builds rules for profile values and applies them. The factories set a kind and fill only the
 * fields which that kind uses; Accepts and Admits then switch on the kind, so a new kind needs a
 * case in both. Rules nest through parts and members, and Accepts and Either's check follow parts
 * recursively.
 */
#include "player/ProfileRule.h"

#include <cmath>
#include <sstream>

namespace gameplayer {

namespace {

// Streams drop needless zeros: 42.0 becomes "42", where std::to_string would give "42.000000".
std::string NumberText(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

ProfileRule ProfileRule::Choice(std::vector<std::string> choices) {
    ProfileRule rule = Of(Kind::Choice);
    rule.choices = std::move(choices);
    return rule;
}

ProfileRule ProfileRule::Form(std::string form, std::function<bool(const std::string&)> fits) {
    ProfileRule rule = Of(Kind::Form);
    rule.form = std::move(form);
    rule.fits = std::move(fits);
    return rule;
}

ProfileRule ProfileRule::Object(std::vector<std::pair<std::string, ProfileRule>> members) {
    ProfileRule rule = Of(Kind::Object);
    rule.members = std::move(members);
    return rule;
}

ProfileRule ProfileRule::Map(ProfileRule value) {
    ProfileRule rule = Of(Kind::Map);
    rule.parts.push_back(std::move(value));
    return rule;
}

ProfileRule ProfileRule::List(ProfileRule item) {
    ProfileRule rule = Of(Kind::List);
    rule.parts.push_back(std::move(item));
    return rule;
}

ProfileRule ProfileRule::Either(std::vector<ProfileRule> alternatives) {
    ProfileRule rule = Of(Kind::Either);
    rule.parts = std::move(alternatives);
    return rule;
}

// Nested rules are spelled out in place: Either of Null and Integer from 0 to 42 gives "null or a
// whole number from 0 to 42". An Object lists only its member names, not their rules.
std::string ProfileRule::Accepts() const {
    switch (kind) {
        case Kind::Text: return "a text";
        case Kind::Bool: return "true or false";
        case Kind::Null: return "null";
        case Kind::Integer: return "a whole number from " + NumberText(min) + " to " + NumberText(max);
        case Kind::Number: return "a number from " + NumberText(min) + " to " + NumberText(max);
        case Kind::Choice: {
            std::string out = "one of ";
            for (size_t i = 0; i < choices.size(); ++i) out += (i ? ", \"" : "\"") + choices[i] + "\"";
            return out;
        }
        case Kind::Form: return form;
        case Kind::Object: {
            std::string out = "an object (";
            for (size_t i = 0; i < members.size(); ++i) out += (i ? ", \"" : "\"") + members[i].first + "\"";
            return out + ")";
        }
        // AnyObject makes a Map without a part, so front() may be called only after this check.
        case Kind::Map: return parts.empty() ? "an object" : "an object whose members are each " + parts.front().Accepts();
        case Kind::List: return "a list, each item " + parts.front().Accepts();
        case Kind::Either: {
            std::string out;
            for (size_t i = 0; i < parts.size(); ++i) out += (i ? " or " : "") + parts[i].Accepts();
            return out;
        }
    }
    return "";
}

bool ProfileRule::Admits(const nlohmann::json& value) const {
    switch (kind) {
        case Kind::Text: return value.is_string();
        case Kind::Bool: return value.is_boolean();
        case Kind::Null: return value.is_null();
        case Kind::Integer:
        case Kind::Number: {
            if (!value.is_number()) return false;
            const double n = value.get<double>();
            // Both bounds are included. NaN needs its own test, since it compares false with each
            // bound and would pass.
            if (!std::isfinite(n) || n < min || n > max) return false;
            // A whole value written as a fraction counts as an Integer: 3.0 passes, 3.5 does not.
            return kind == Kind::Number || value.is_number_integer() || n == std::floor(n);
        }
        case Kind::Choice:
            if (!value.is_string()) return false;
            for (const auto& c : choices)
                if (value.get<std::string>() == c) return true;
            return false;
        // The type is tested first, so fits is only called with a text.
        case Kind::Form: return value.is_string() && fits(value.get<std::string>());
        case Kind::Object:
        case Kind::Map: return value.is_object();
        case Kind::List: return value.is_array();
        // One fitting alternative is enough; an empty list of alternatives admits nothing.
        case Kind::Either:
            for (const auto& p : parts)
                if (p.Admits(value)) return true;
            return false;
    }
    return false;
}

}  // namespace gameplayer
