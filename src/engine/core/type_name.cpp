#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string UnqualifiedTypeName(const char* mangledName) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(mangledName, nullptr, nullptr, &status), &std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangledName;
  // Template arguments may hold "::" too; only the part before them names the class.
  const size_t templateStart = name.find('<');
  const size_t lastScope = name.rfind("::", templateStart);
  return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

}  // namespace engine
