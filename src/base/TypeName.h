// The names of types, for log lines.
#pragma once

#include <exception>
#include <string>
#include <typeinfo>

namespace vantor {

// Without its namespaces.
std::string ShortName(const std::type_info& type);

// "JsonError: the message"
std::string DescribeFailure(const std::exception& error);

}  // namespace vantor
