#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace zarnith {

/// The readable, namespace-qualified name of a type ("zarnith::DoubleColor"), for log lines,
/// error messages and the names of objects created for a type.
[[nodiscard]] inline std::string TypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

/// The full name of T: its `kFullTypeName` when it declares one (a type may keep a historic
/// name), otherwise its C++ name.
template <class T>
[[nodiscard]] std::string FullTypeName() {
  if constexpr (requires { T::kFullTypeName; }) {
    return std::string(T::kFullTypeName);
  } else {
    return TypeName(typeid(T));
  }
}

}  // namespace zarnith
