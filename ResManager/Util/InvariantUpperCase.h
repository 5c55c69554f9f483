#pragma once

namespace ResModule {

// Simple (one unit to one unit) invariant upper-casing of a UTF-16 code unit: no
// culture rules, surrogates and units without a simple mapping stay as they are.
// Non-ASCII units never upper-case onto ASCII (dotless i and long s keep their
// own form), so a plain-letter name can only equal another plain-letter name.
class InvariantUpperCase {
public:
    static char16_t Of(char16_t unit);
};

}  // namespace ResModule
