/*
 * Keeps pairs of strings in memory, filled from a JSON file at construction and written back as a
 * whole. Numbers are stored as text and parsed on reading.
 */
#include "engine/device/Preferences.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Numbers.h"

namespace vantor {

Preferences::Preferences(Files& files, Log& log) : files_(files), log_(log) {
    try {
        // Assigned last, so a failed read or parse leaves the map empty.
        if (const auto text = files.Read(kFileName)) values_ = FromJson<decltype(values_)>(ParseJson(*text));
    } catch (const std::exception& error) {
        log.Warning("[Preferences] Cannot read {}: {}", kFileName, error.what());
    }
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? fallback : entry->second;
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    // Stored text that ParseInt rejects gives the fallback too.
    return ParseInt(GetString(key)).value_or(fallback);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    changed_ = true;
}

void Preferences::Save() {
    if (!changed_) return;
    try {
        files_.Write(kFileName, DumpPrettyJson(ToJson(values_)));
        // Reached only when nothing threw, so changes stay marked as unsaved after a failure.
        changed_ = false;
    } catch (const std::exception& error) {
        log_.Warning("[Preferences] {}", error.what());
    }
}

}  // namespace vantor
