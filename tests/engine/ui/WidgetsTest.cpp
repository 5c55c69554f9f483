/*
 * Checks the limits a slider puts on its value and when a button passes on a click. Each test
 * makes a Player first and gets its objects and components as references, so it does not own them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/ManualClock.h"
#include "engine/core/Player.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

using namespace engine;

namespace {

TEST(WidgetsTest, SliderValueStaysWithinZeroAndOne) {
    Player player(std::make_shared<ManualClock>());
    auto& slider = SceneObject::Create("bar").AddComponent<Slider>();
    const struct {
        float set, expected;
    } cases[] = {{0.25f, 0.25f}, {-1.f, 0.f}, {7.f, 1.f}, {std::numeric_limits<float>::infinity(), 1.f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.f}};  // 0/0 progress
    // NaN has to come out as 0: it compares unequal even to itself, so an ordinary range check
    // alone need not catch it.
    for (const auto& c : cases) {
        slider.SetValue(c.set);
        EXPECT_EQ(slider.Value(), c.expected) << c.set;
    }
}

TEST(WidgetsTest, AHiddenButtonIgnoresClicks) {
    Player player(std::make_shared<ManualClock>());
    auto& panel = SceneObject::Create("panel");
    auto& button = SceneObject::Create("ok", &panel).AddComponent<Button>();
    int clicks = 0;
    button.AddClickHandler([&] { ++clicks; });
    button.Click();
    // Hides the parent, not the button itself. Of the three clicks the middle one is lost, which
    // leaves 2.
    panel.SetActive(false);
    button.Click();
    panel.SetActive(true);
    button.Click();
    EXPECT_EQ(clicks, 2);
}

}  // namespace
