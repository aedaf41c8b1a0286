// JSON text, and records as JSON. This header is slow to compile: keep it out of other headers.
//
// A record (Record.h) is written by field name in declaration order, an enumeration as its integer, a float in its
// shortest form, an empty optional as null. On reading, an absent key leaves its field as it is, and so does null
// unless the field is an optional. A value of the wrong kind or out of range is a JsonError that names the field.
#pragma once

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/JsonFwd.h"
#include "base/Record.h"

namespace vantor {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a text may hold. Reading takes time linear in the length of the text, whatever its shape. `members` counts
// every value but the outermost: the members of objects and the elements of arrays.
struct JsonLimits {
    int depth = 32;
    std::size_t members = SIZE_MAX;
    std::size_t membersPerObject = SIZE_MAX;
};

// Throws JsonError for malformed text and for nesting deeper than `maxDepth`.
Json ParseJson(std::string_view text, int maxDepth = 32);
// Throws JsonError beyond the limits too, and tells how many members (array elements included) the text had.
Json ParseJson(std::string_view text, const JsonLimits& limits, std::size_t* members = nullptr);
// Bytes that are not UTF-8 are written as U+FFFD.
std::string DumpJson(const Json& json);
std::string DumpPrettyJson(const Json& json);

template <class T>
concept IsRecord = boost::describe::has_describe_members<T>::value;

// Calls visit(name, field) for each field of a record, in order.
template <class T, class Visit>
void ForEachField(T& record, Visit visit) {
    using Members = boost::describe::describe_members<std::remove_const_t<T>, boost::describe::mod_public>;
    boost::mp11::mp_for_each<Members>([&](auto member) { visit(member.name, record.*member.pointer); });
}

namespace detail {

template <class T, template <class...> class Template>
constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
constexpr bool kIs<Template<Args...>, Template> = true;

Json FloatToJson(float value);
std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max);
double ReadNumber(const Json& json, double largest);
void Expect(bool isKind, const char* kind, const Json& json);
[[noreturn]] void FailInField(std::string_view name, const JsonError& error);

}  // namespace detail

template <class T>
Json ToJson(const T& value) {
    if constexpr (IsRecord<T>) {
        Json object = Json::object();
        ForEachField(value, [&](const char* name, const auto& field) { object[name] = ToJson(field); });
        return object;
    } else if constexpr (detail::kIs<T, std::optional>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (detail::kIs<T, std::vector>) {
        Json array = Json::array();
        for (const auto& element : value) array.push_back(ToJson(element));
        return array;
    } else if constexpr (detail::kIs<T, std::map>) {
        Json object = Json::object();
        for (const auto& [key, element] : value) object[key] = ToJson(element);
        return object;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return detail::FloatToJson(value);
    } else {
        return Json(value);
    }
}

template <class T>
void ReadJson(const Json& json, T& value);

// Reads a value, and puts its name in front of a failure.
template <class T>
void ReadMember(std::string_view name, const Json& member, T& field) {
    try {
        ReadJson(member, field);
    } catch (const JsonError& error) {
        detail::FailInField(name, error);
    }
}

// Reads one member of an object, if it is there.
template <class T>
void ReadField(const Json& object, const char* name, T& field) {
    if (const auto member = object.find(name); member != object.end()) ReadMember(name, *member, field);
}

// Reads into an existing value. After a failure it may be partly overwritten.
template <class T>
void ReadJson(const Json& json, T& value) {
    if constexpr (std::is_same_v<T, Json>) {
        value = json;
    } else if constexpr (detail::kIs<T, std::optional>) {
        json.is_null() ? value.reset() : ReadJson(json, value.emplace());
    } else if (json.is_null()) {
        return;
    } else if constexpr (IsRecord<T>) {
        detail::Expect(json.is_object(), "an object", json);
        ForEachField(value, [&](const char* name, auto& field) { ReadField(json, name, field); });
    } else if constexpr (detail::kIs<T, std::vector>) {
        detail::Expect(json.is_array(), "an array", json);
        value.clear();
        for (const Json& element : json) ReadJson(element, value.emplace_back());
    } else if constexpr (detail::kIs<T, std::map>) {
        detail::Expect(json.is_object(), "an object", json);
        value.clear();
        for (const auto& [key, element] : json.get_ref<const Json::object_t&>()) ReadMember(key, element, value[key]);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        ReadJson(json, number);
        value = static_cast<T>(number);
    } else if constexpr (std::is_same_v<T, bool>) {
        detail::Expect(json.is_boolean(), "true or false", json);
        value = json.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        constexpr auto kMax = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        value = static_cast<T>(detail::ReadInteger(json, std::numeric_limits<T>::min(), kMax));
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(detail::ReadNumber(json, std::numeric_limits<T>::max()));
    } else {
        detail::Expect(json.is_string(), "a text", json);
        value = json.get_ref<const std::string&>();
    }
}

template <class T>
T FromJson(const Json& json) {
    T value{};
    ReadJson(json, value);
    return value;
}

}  // namespace vantor
