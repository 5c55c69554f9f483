#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "BranchSdkExtern/ChannelArgReader.h"
#include "BranchSdkExtern/ChannelIndexError.h"
#include "BranchSdkExtern/ChannelNullError.h"
#include "BranchSdkExtern/ChannelTypeError.h"
#include "BranchSdkExtern/ChannelValue.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Player.h"
#include "engine/core/SceneObject.h"

using namespace BranchSdkExtern;

namespace {

struct TextFormCase {
    const char* label;
    ChannelValue value;
    std::string text;
};

TEST(ChannelValueTest, TextFormOfEachKind) {
    engine::Player player(std::make_shared<engine::ManualClock>());
    auto& object = engine::SceneObject::Create("Hero");
    const TextFormCase cases[] = {
        {"text unchanged", ChannelValue("ab Π"), "ab Π"},
        {"empty text", ChannelValue(""), ""},
        {"int", ChannelValue(-42), "-42"},
        {"long", ChannelValue(int64_t{9007199254740993}), "9007199254740993"},
        {"true", ChannelValue(true), "True"},
        {"false", ChannelValue(false), "False"},
        {"float shortest", ChannelValue(0.1f), "0.1"},
        {"whole float", ChannelValue(2.0f), "2"},
        {"double", ChannelValue(-1.25), "-1.25"},
        {"large double", ChannelValue(1e21), "1e+21"},
        {"NaN", ChannelValue(std::nanf("")), "NaN"},
        {"infinity", ChannelValue(-std::numeric_limits<double>::infinity()), "-Infinity"},
        {"callback", ChannelValue([] {}), "Callback"},
        {"scene object", ChannelValue(object), "Hero"},
        {"map", ChannelValue(ChannelMap{{"b", 1}, {"a", "x"}, {"n", nullptr}, {"f", 0.5f}}),
         R"({"a":"x","b":1,"f":0.5,"n":null})"},
        {"text list", ChannelValue(ChannelTextList{"a", std::nullopt}), R"(["a",null])"},
        {"bytes", ChannelValue(ChannelBytes{0x00, 0xAB, 0x7F}), "00ab7f"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.ToText(), c.text) << c.label;
}

TEST(ChannelValueTest, AbsentForms) {
    engine::Player player(std::make_shared<engine::ManualClock>());
    auto& object = engine::SceneObject::Create("Gone");
    const ChannelValue held(object);
    EXPECT_EQ(held.GetKind(), ChannelValue::Kind::SceneObject);
    object.DestroyNow();

    const ChannelValue absent[] = {ChannelValue(), ChannelValue(nullptr), ChannelValue(std::optional<std::string>()),
                                   ChannelValue(static_cast<const char*>(nullptr)), ChannelValue(ChannelCallback{}),
                                   ChannelValue(static_cast<engine::SceneObject*>(nullptr)), held};
    for (const auto& v : absent) EXPECT_TRUE(v.IsAbsent());
}

// One element of each value kind, read at one position by every argument kind.
class ChannelArgReaderTest : public ::testing::Test {
protected:
    using Kind = ChannelValue::Kind;
    // What an argument kind does with an element: gives its value, or raises.
    enum class Outcome { Value, Null, Type };

    static Outcome Read(const ChannelValue& element, Kind argumentKind, bool any = false) {
        const std::optional<ChannelArgs> parms = ChannelArgs{element};
        const ChannelArgReader a(parms);
        try {
            if (any) {
                a.Any(0);
                return Outcome::Value;
            }
            switch (argumentKind) {
                case Kind::Text: a.Text(0); break;
                case Kind::Int: a.Int(0); break;
                case Kind::Long: a.Long(0); break;
                case Kind::Flag: a.Flag(0); break;
                case Kind::Float: a.Float(0); break;
                case Kind::Callback: a.Callback(0); break;
                case Kind::SceneObject: a.SceneObject(0); break;
                case Kind::Map: a.Map(0); break;
                case Kind::TextList: a.TextList(0); break;
                case Kind::Bytes: a.Bytes(0); break;
                default: ADD_FAILURE() << "no such argument kind";
            }
            return Outcome::Value;
        } catch (const ChannelNullError&) {
            return Outcome::Null;
        } catch (const ChannelTypeError&) {
            return Outcome::Type;
        }
    }
};

TEST_F(ChannelArgReaderTest, EachKindTakesItsOwnValuesOnlyAndAbsentWhereAllowed) {
    engine::Player player(std::make_shared<engine::ManualClock>());
    auto& object = engine::SceneObject::Create("O");
    const std::pair<Kind, ChannelValue> elements[] = {
        {Kind::Text, ChannelValue("t")},
        {Kind::Int, ChannelValue(1)},
        {Kind::Long, ChannelValue(int64_t{1})},
        {Kind::Flag, ChannelValue(true)},
        {Kind::Float, ChannelValue(1.0f)},
        {Kind::Double, ChannelValue(1.0)},
        {Kind::Callback, ChannelValue([] {})},
        {Kind::SceneObject, ChannelValue(object)},
        {Kind::Map, ChannelValue(ChannelMap{})},
        {Kind::TextList, ChannelValue(ChannelTextList{})},
        {Kind::Bytes, ChannelValue(ChannelBytes{})},
    };
    // Absent accepted by text, callback, scene object, map, text list and bytes.
    const std::pair<Kind, bool> argumentKinds[] = {
        {Kind::Text, true},      {Kind::Int, false},         {Kind::Long, false},
        {Kind::Flag, false},     {Kind::Float, false},       {Kind::Callback, true},
        {Kind::SceneObject, true}, {Kind::Map, true},        {Kind::TextList, true},
        {Kind::Bytes, true},
    };
    for (const auto& [argumentKind, absentAccepted] : argumentKinds) {
        const char* name = ChannelValue::KindName(argumentKind);
        for (const auto& [elementKind, element] : elements) {
            EXPECT_EQ(Read(element, argumentKind), elementKind == argumentKind ? Outcome::Value : Outcome::Type)
                << name << " given a " << ChannelValue::KindName(elementKind);
        }
        EXPECT_EQ(Read(ChannelValue(), argumentKind), absentAccepted ? Outcome::Value : Outcome::Null) << name;
    }
    for (const auto& [elementKind, element] : elements)
        EXPECT_EQ(Read(element, Kind::Text, true), Outcome::Value) << ChannelValue::KindName(elementKind);
    EXPECT_EQ(Read(ChannelValue(), Kind::Text, true), Outcome::Null) << "any";
}

TEST_F(ChannelArgReaderTest, AbsentArrayIsANullErrorAndAShortOneAnIndexError) {
    const std::optional<ChannelArgs> none;
    EXPECT_THROW(ChannelArgReader(none).Text(0), ChannelNullError);
    const std::optional<ChannelArgs> two = ChannelArgs{"a", "b"};
    EXPECT_EQ(ChannelArgReader(two).Text(1), "b");
    EXPECT_THROW(ChannelArgReader(two).Text(2), ChannelIndexError);
    EXPECT_THROW(ChannelArgReader(two).Int(5), ChannelIndexError);
}

}  // namespace
