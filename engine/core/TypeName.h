#pragma once
#include <string>
#include <typeinfo>

namespace eng {

// A type's name as written in code, without namespaces: "Transform", "AdsManager".
std::string TypeName(const std::type_info& type);

}  // namespace eng
