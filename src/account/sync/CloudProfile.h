// The profile as the cloud save holds it: one key for each field, in the access class of the field's metadata.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "account/AccountPorts.h"
#include "base/JsonFwd.h"
#include "profile/ProfileFields.h"

namespace vantor {

class Log;

inline constexpr int SupportedClientIdentityFieldVersion = 1;

// By field name. It holds only the fields that the cloud save has a usable value for, so that a missing rating
// cannot be mistaken for a rating of 0.
using CloudProfile = std::map<std::string, ProfileValue, std::less<>>;

// Adds the keys of one access class to those of the classes before it; the later value wins.
void MergeCloudDataInto(const Json& source, Json& destination, std::string_view accessClassName, const Log& log);

CloudProfile BuildClientIdentityFromCloudData(const Json& items, const Log& log,
                                              std::span<const ProfileField> fields = ProfileFields());

// Reads a text as a value of the field's type. Throws std::invalid_argument.
ProfileValue ConvertField(const std::string& text, const ProfileField& field);

// The keys and values of one protection level, without absent texts and without balances that the economy service
// has not confirmed.
Json CreateUploadDictionary(const ClientIdentity& identity,
                            ClientIdentityFieldMetadataAttribute::ProtectionLevels level,
                            const EconomySnapshotFlags& economy,
                            std::span<const ProfileField> fields = ProfileFields());

}  // namespace vantor
