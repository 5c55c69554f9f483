#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {

// A text input field.
class TextField : public Component {
public:
    const std::string& Value() const { return text_; }
    void SetValue(std::string text) { text_ = std::move(text); }

private:
    std::string text_;
};

}  // namespace engine
