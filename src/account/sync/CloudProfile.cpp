/*
 * Translates between the JSON of the cloud save and typed profile fields, driven by the table of
 * fields. On the way in, the access classes are merged into one object, and each field's value is
 * turned into text and then parsed as the field's type. A field that is missing, too new or
 * unreadable is logged and left out, so one bad value does not stop the others. On the way out,
 * one protection level at a time is collected under the same cloud keys.
 */
#include "account/sync/CloudProfile.h"

#include "base/Json.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"

namespace vantor {
namespace {

template <class T>
bool HasType(const ProfileField& field) {
    return std::holds_alternative<T ClientIdentity::*>(field.member);
}

template <class T>
T Parsed(std::optional<T> value, const std::string& text, const char* kind) {
    if (!value) throw std::invalid_argument(fmt::format("'{}' is not {}.", text, kind));
    return *value;
}

// Accepts the two words that `BoolText` gives, in either case and with white space around them, so
// a flag written that way can be read back.
std::optional<bool> ParseFlag(std::string_view text) {
    for (const bool flag : {false, true}) {
        if (EqualsIgnoreCase(Trim(text), BoolText(flag))) return flag;
    }
    return std::nullopt;
}

// Brings scalars to one form for `ConvertField`: the number 1200 and the string "1200" both become
// the text 1200, and a JSON true becomes "true", which `ParseFlag` accepts.
std::string TextOf(const Json& item) {
    if (item.is_null() || item.is_structured()) throw std::invalid_argument("The value is no text, number or flag.");
    return item.is_string() ? item.get<std::string>() : DumpJson(item);
}

// The key must exist, which the callers check first. Only std::invalid_argument is turned into an
// absent value; other exceptions pass through.
std::optional<ProfileValue> ReadKey(const Json& items, const std::string& key, const char* keyKind,
                                    const ProfileField& field, const Log& log) {
    try {
        return ConvertField(TextOf(items.at(key)), field);
    } catch (const std::invalid_argument& error) {
        log.Warning("⚠️ Failed to set field '{}' from {} key '{}': {}", field.name, keyKind, key, error.what());
        return std::nullopt;
    }
}

std::optional<ProfileValue> ReadCloudField(const Json& items, const ProfileField& field, const Log& log) {
    // Checked before any key is looked up: with 1 supported, a field of version 2 is skipped even
    // if its key is present.
    if (field.metadata.Version > SupportedClientIdentityFieldVersion) {
        log.Warning("⏩ Skipping field '{}' (cloud version {}) because app only supports version {}.", field.name,
                    field.metadata.Version, SupportedClientIdentityFieldVersion);
        return std::nullopt;
    }

    const std::string key = field.CloudKey();
    // A key that is present settles the matter: when its value cannot be read, the fallback is not
    // tried.
    if (items.contains(key)) return ReadKey(items, key, "cloud", field, log);

    const std::string fallback(field.metadata.FallbackFieldName);
    if (!fallback.empty() && items.contains(fallback)) {
        auto value = ReadKey(items, fallback, "fallback", field, log);
        if (value) log.Info("🔄 Used fallback field '{}' for '{}'.", fallback, field.name);
        return value;
    }

    if (field.metadata.IgnoreIfMissing) {
        log.Info("ℹ️ Optional field '{}' (field '{}') not found. Skipping.", key, field.name);
    } else {
        log.Warning("⚠️ Cloud Save missing non-optional field '{}' (field '{}').", key, field.name);
    }
    return std::nullopt;
}

bool IsEconomyMirrorField(const ProfileField& field) {
    return field.mergeRule == MergeRule::EconomyMirror;
}

// Each balance depends on its own flag, so confirmed gold does not let unconfirmed hints through.
// A mirror field not listed here counts as unconfirmed and is not uploaded, so a new one needs its
// own line.
bool IsEconomyMirrorFieldAuthoritative(const ProfileField& field, const EconomySnapshotFlags& economy) {
    const auto is = [&](ProfileField::Member member) { return field.member == member; };
    if (is(&ClientIdentity::GoldOwned)) return economy.HasAuthoritativeGoldSnapshot;
    if (is(&ClientIdentity::DiamondsOwned)) return economy.HasAuthoritativeDiamondsSnapshot;
    if (is(&ClientIdentity::HintsOwned)) return economy.HasAuthoritativeHintsSnapshot;
    return is(&ClientIdentity::IndicatorShowsOwned) && economy.HasAuthoritativeIndicatorShowsSnapshot;
}

}  // namespace

void MergeCloudDataInto(const Json& source, Json& destination, std::string_view accessClassName, const Log& log) {
    // Anything but an object, null included, adds nothing.
    if (!source.is_object()) return;
    for (const auto& item : source.items()) {
        if (destination.contains(item.key())) {
            log.Warning("⚠️ Duplicate Cloud Save key '{}' encountered while merging {} data. Keeping later value.",
                        item.key(), accessClassName);
        }
        destination[item.key()] = item.value();
    }
}

CloudProfile BuildClientIdentityFromCloudData(const Json& items, const Log& log, std::span<const ProfileField> fields) {
    CloudProfile profile;
    for (const ProfileField& field : fields) {
        if (auto value = ReadCloudField(items, field, log)) profile[field.name] = std::move(*value);
    }
    return profile;
}

ProfileValue ConvertField(const std::string& text, const ProfileField& field) {
    if (HasType<int>(field)) return Parsed(ParseInt(text), text, "a 32-bit integer");
    if (HasType<std::int64_t>(field)) return Parsed(ParseInt64(text), text, "a 64-bit integer");
    if (HasType<bool>(field)) return Parsed(ParseFlag(text), text, "True or False");
    // Types not tested above are passed on as plain text, unparsed.
    return text;
}

Json CreateUploadDictionary(const ClientIdentity& identity,
                            ClientIdentityFieldMetadataAttribute::ProtectionLevels level,
                            const EconomySnapshotFlags& economy, std::span<const ProfileField> fields) {
    Json items = Json::object();
    for (const ProfileField& field : fields) {
        if (field.metadata.ProtectionLevel != level) continue;
        if (IsEconomyMirrorField(field) && !IsEconomyMirrorFieldAuthoritative(field, economy)) continue;
        Json value = std::visit([&](auto member) { return ToJson(identity.*member); }, field.member);
        if (!value.is_null()) items[field.CloudKey()] = std::move(value);
    }
    return items;
}

}  // namespace vantor
