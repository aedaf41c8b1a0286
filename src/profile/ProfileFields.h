// The profile's fields as a table, for code that treats them all alike: JSON, the cloud save and the merge.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "profile/ClientIdentity.h"

namespace vantor {

// How a field is kept in the cloud save.
struct ClientIdentityFieldMetadataAttribute {
    enum class ProtectionLevels {
        Default,    // private to the player
        Public,     // other players can read it
        Protected,  // only the server writes it
    };

    std::string_view NameInCloud;  // empty: the field's name
    ProtectionLevels ProtectionLevel = ProtectionLevels::Default;
    int Version = 1;  // a field of a later version than the app supports is uploaded but not read
    bool IsDeprecated = false;
    std::string_view FallbackFieldName;  // a second key, read when the first is missing
    bool IgnoreIfMissing = false;        // a missing key is no cause for a warning
};

// What holds when the cloud save and this device disagree about a field. When this device knows the copy that it last
// synced, a field that only one side has changed since takes that side's value (except where the rule is Local or
// EconomyMirror), and these rules decide between two changes.
enum class MergeRule {
    Cloud,
    Counter,        // the cloud's, plus what was added here: both devices' games count
    Rating,         // the cloud's, moved by the change made here
    History,        // the cloud's list, followed by the entries added here
    Local,          // a fact about this device or this launch
    PlayerName,     // the cloud's, which is also sent to the sign-in service
    Secret,         // the cloud's; neither value is logged
    DeviceList,     // the cloud's list with this device added
    Smaller,        // of two numbers
    Larger,         // of two numbers; of two flags the one that is set
    EarlierDate,    // of two ISO 8601 texts
    AdsRemovalEnd,  // whichever keeps ads away for longer
    EconomyMirror,  // the local one: the economy service owns the balance, not the cloud save
    DoNotMerge,
};

// The value of any field. The monostate is an absent text.
using ProfileValue = std::variant<std::monostate, std::string, int, std::int64_t, bool>;

// As a log line shows it; an absent text is empty.
std::string ToString(const ProfileValue& value);

struct ProfileField {
    using Member = std::variant<std::string ClientIdentity::*, OptionalText ClientIdentity::*, int ClientIdentity::*,
                                std::int64_t ClientIdentity::*, bool ClientIdentity::*>;

    const char* name;
    Member member;
    ClientIdentityFieldMetadataAttribute metadata;
    MergeRule mergeRule = MergeRule::Cloud;

    std::string CloudKey() const;
    ProfileValue Get(const ClientIdentity& identity) const;
    // Throws std::bad_variant_access for a value of another type.
    void Set(ClientIdentity& identity, const ProfileValue& value) const;
};

// In declaration order.
std::span<const ProfileField> ProfileFields();

// Compact JSON with every field under its name.
std::string ProfileToJson(const ClientIdentity& identity);
// A missing key leaves its field at zero, false or empty. The text `null` gives nothing; any other text that is not a
// profile throws JsonError.
std::optional<ClientIdentity> ProfileFromJson(std::string_view text);

}  // namespace vantor
