#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/Text.h"

namespace pellsdkHWExt {

// The small JSON text that an overseas request carries: one object on one line,
// members in the order they were added, every value a JSON string. An absent text
// is written as "", a flag as "1" or "0", a number as its decimal text.
class HWPayload {
public:
    HWPayload& AddText(std::string name, const engine::json::Text& value);
    HWPayload& AddFlag(std::string name, bool value);
    HWPayload& AddNumber(std::string name, int64_t value);

    std::string ToJson() const;

private:
    std::vector<std::pair<std::string, std::string>> members_;
};

}  // namespace pellsdkHWExt
