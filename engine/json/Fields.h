#pragma once
#include <string_view>
#include <type_traits>

// Declares the public fields of a record, in declaration order, so that one reader and
// one writer serve every record:
//
//   struct PellSDKBaseBean {
//       engine::json::Text extData;
//       ENGINE_JSON_FIELDS(PellSDKBaseBean, extData)
//   };
//   struct PellSDKFailBean : PellSDKBaseBean {
//       engine::json::Text code;
//       engine::json::Text msg;
//       ENGINE_JSON_FIELDS_WITH_BASE(PellSDKFailBean, PellSDKBaseBean, code, msg)
//   };
//
// The macros define `template <class V> void VisitFields(V&& v)` and its const overload,
// which call the base's VisitFields first and then v("code", code), v("msg", msg).
// A record is a plain struct with public fields; its constructor (or the members'
// initialisers) sets the defaults, which a read keeps for every missing member.
// A field named like a field of a base hides it: the JSON holds one member of that name,
// the hiding field's, written where the hiding field stands.
// Static members are simply not listed. A derived record without fields of its own may
// leave the macro out (it inherits the base's VisitFields) or list none after the base.
//
// Field kinds: Text (std::optional<std::string>), std::string, bool, the integer types,
// float, double, enumerations (as their integer values), std::optional<T> (null when
// absent), std::shared_ptr<T> (null when empty), std::vector<T>, std::map<std::string, T>,
// std::vector<std::pair<std::string, T>> (a JSON object in member order), nested records
// and nlohmann::ordered_json (any JSON value).

#define ENGINE_JSON_PARENS ()
#define ENGINE_JSON_EXPAND(...) \
    ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND3(...) \
    ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND2(...) \
    ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND1(...) __VA_ARGS__
#define ENGINE_JSON_FOR_EACH(macro, ...) \
    __VA_OPT__(ENGINE_JSON_EXPAND(ENGINE_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define ENGINE_JSON_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(ENGINE_JSON_FOR_EACH_AGAIN ENGINE_JSON_PARENS(macro, __VA_ARGS__))
#define ENGINE_JSON_FOR_EACH_AGAIN() ENGINE_JSON_FOR_EACH_STEP

#define ENGINE_JSON_VISIT_FIELD(field) engineJsonVisitor_(std::string_view(#field), field);

#define ENGINE_JSON_FIELDS(Type, ...)                                                          \
    template <class EngineJsonVisitor>                                                         \
    void VisitFields(EngineJsonVisitor&& engineJsonVisitor_) {                                 \
        static_assert(std::is_same_v<std::remove_cvref_t<decltype(*this)>, Type>,              \
                      "ENGINE_JSON_FIELDS names another type");                                \
        (void)engineJsonVisitor_;                                                              \
        ENGINE_JSON_FOR_EACH(ENGINE_JSON_VISIT_FIELD, __VA_ARGS__)                             \
    }                                                                                          \
    template <class EngineJsonVisitor>                                                         \
    void VisitFields(EngineJsonVisitor&& engineJsonVisitor_) const {                           \
        (void)engineJsonVisitor_;                                                              \
        ENGINE_JSON_FOR_EACH(ENGINE_JSON_VISIT_FIELD, __VA_ARGS__)                             \
    }

#define ENGINE_JSON_FIELDS_WITH_BASE(Type, Base, ...)                                          \
    template <class EngineJsonVisitor>                                                         \
    void VisitFields(EngineJsonVisitor&& engineJsonVisitor_) {                                 \
        static_assert(std::is_same_v<std::remove_cvref_t<decltype(*this)>, Type>,              \
                      "ENGINE_JSON_FIELDS_WITH_BASE names another type");                      \
        static_assert(std::is_base_of_v<Base, Type>, "the record does not derive from Base");  \
        Base::VisitFields(engineJsonVisitor_);                                                 \
        ENGINE_JSON_FOR_EACH(ENGINE_JSON_VISIT_FIELD, __VA_ARGS__)                             \
    }                                                                                          \
    template <class EngineJsonVisitor>                                                         \
    void VisitFields(EngineJsonVisitor&& engineJsonVisitor_) const {                           \
        Base::VisitFields(engineJsonVisitor_);                                                 \
        ENGINE_JSON_FOR_EACH(ENGINE_JSON_VISIT_FIELD, __VA_ARGS__)                             \
    }

namespace engine::json {

// A type that declares its fields with one of the macros above.
template <class T>
concept Record = requires(T& record, const T& constRecord) {
    record.VisitFields([](std::string_view, auto&) {});
    constRecord.VisitFields([](std::string_view, const auto&) {});
};

}  // namespace engine::json
