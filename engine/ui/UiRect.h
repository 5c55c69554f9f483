#pragma once
#include "engine/core/Component.h"

namespace engine {

struct Vector2 {
    float x = 0, y = 0;
    bool operator==(const Vector2&) const = default;
};

// The placement of a user-interface element relative to its anchors.
class UiRect : public Component {
public:
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 p) { anchoredPosition_ = p; }
    Vector2 Size() const { return sizeDelta_; }
    void SetSize(Vector2 s) { sizeDelta_ = s; }

private:
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_;
};

}  // namespace engine
