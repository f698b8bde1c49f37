#pragma once
// A type's own name without namespaces, for log lines that name a component's class.
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

// The unqualified name of the class whose mangled name is given.
std::string UnqualifiedTypeName(const char* mangledName);

template <class T>
std::string TypeName() {
  return UnqualifiedTypeName(typeid(T).name());
}

}  // namespace engine
