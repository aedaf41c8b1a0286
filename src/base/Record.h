// Lists a record's fields, once, for everything that walks them (see Json.h):
//
//     struct Score { std::string name; int points = 0; };
//     VANTOR_RECORD(Score, name, points)
//
// Write it beside the record, in the same namespace. It takes up to 52 fields.
#pragma once

#include <boost/describe/class.hpp>

#define VANTOR_RECORD(Type, ...) BOOST_DESCRIBE_STRUCT(Type, (), (__VA_ARGS__))
