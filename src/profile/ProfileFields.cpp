/*
 * One constant table, expanded from the VANTOR_PROFILE_FIELDS list, pairs a field's name with a
 * pointer to its member in ClientIdentity. Get, Set and the two JSON functions visit that pointer,
 * so overload resolution picks the code for the field's type. The table itself holds no values:
 * these stay in the ClientIdentity that the caller passes in.
 */
#include "profile/ProfileFields.h"

#include "base/Json.h"
#include "base/Text.h"

namespace vantor {
namespace {

using ProtectionLevels = ClientIdentityFieldMetadataAttribute::ProtectionLevels;

// The member's name becomes both the JSON key and NameInCloud, so renaming a member loses sight of
// what was saved under its old name.
#define VANTOR_DESCRIBE_FIELD(Type, name, protection, rule) \
    {#name, &ClientIdentity::name, {#name, ProtectionLevels::protection}, MergeRule::rule},
constexpr ProfileField kFields[] = {VANTOR_PROFILE_FIELDS(VANTOR_DESCRIBE_FIELD)};
#undef VANTOR_DESCRIBE_FIELD

ProfileValue ValueOf(const auto& field) {
    return field;
}
// Keeps an absent text (monostate) apart from one that is present but empty; ToString shows both
// as empty.
ProfileValue ValueOf(const OptionalText& field) {
    return field ? ProfileValue(*field) : ProfileValue();
}

template <class T>
void Assign(T& field, const ProfileValue& value) {
    // std::get wants the exact type: an int given to a std::int64_t field throws instead of being
    // widened.
    field = std::get<T>(value);
}
void Assign(OptionalText& field, const ProfileValue& value) {
    field = std::holds_alternative<std::monostate>(value) ? OptionalText() : std::get<std::string>(value);
}

struct AsText {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(bool flag) const { return BoolText(flag); }
    // A flag does not land here, because the bool overload is preferred to this template.
    std::string operator()(auto number) const { return std::to_string(number); }
};

}  // namespace

std::string ToString(const ProfileValue& value) {
    return std::visit(AsText(), value);
}

std::string ProfileField::CloudKey() const {
    return IsBlank(metadata.NameInCloud) ? name : std::string(metadata.NameInCloud);
}

ProfileValue ProfileField::Get(const ClientIdentity& identity) const {
    return std::visit([&](auto pointer) { return ValueOf(identity.*pointer); }, member);
}

void ProfileField::Set(ClientIdentity& identity, const ProfileValue& value) const {
    std::visit([&](auto pointer) { Assign(identity.*pointer, value); }, member);
}

std::span<const ProfileField> ProfileFields() {
    return kFields;
}

std::string ProfileToJson(const ClientIdentity& identity) {
    Json object = Json::object();
    for (const ProfileField& field : kFields) {
        std::visit([&](auto pointer) { object[field.name] = ToJson(identity.*pointer); }, field.member);
    }
    return DumpJson(object);
}

std::optional<ClientIdentity> ProfileFromJson(std::string_view text) {
    const Json object = ParseJson(text);
    // Comes before the object test, which would reject null with an exception.
    if (object.is_null()) return std::nullopt;
    if (!object.is_object()) throw JsonError("A profile is a JSON object");

    // Filled as a local, so a throw half-way hands the caller no partly read profile.
    ClientIdentity identity;
    for (const ProfileField& field : kFields) {
        std::visit([&](auto pointer) { ReadField(object, field.name, identity.*pointer); }, field.member);
    }
    return identity;
}

}  // namespace vantor
