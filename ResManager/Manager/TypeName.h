#pragma once
#include <string>
#include <typeinfo>

namespace ResModule {

// The full name of a type with its namespaces ("engine::TextAsset"), for messages.
class TypeName {
public:
    static std::string Of(const std::type_info& type);
    template <class T>
    static std::string Of() {
        return Of(typeid(T));
    }
};

}  // namespace ResModule
