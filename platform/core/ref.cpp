/*
 * Turns a type's encoded name into readable text, keeping the raw name if demangling fails.
 */
#include "platform/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>

namespace plat {

std::string readable_type_name(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && demangled ? demangled : type.name();
    // The demangler allocates with malloc; out already has its copy.
    std::free(demangled);
    return out;
}

}  // namespace plat
