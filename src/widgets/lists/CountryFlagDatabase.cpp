/*
 * Looks up flags in a map that is built from Flags on the first lookup with a usable code.
 */
#include "widgets/lists/CountryFlagDatabase.h"

#include "base/Text.h"

namespace vantor {

std::optional<std::string> CountryFlagDatabase::GetFlag(std::string_view countryCode) {
    if (IsBlank(countryCode)) return std::nullopt;
    EnsureLookup();
    const auto found = _lookup->find(ToUpper(countryCode));
    return found == _lookup->end() ? std::nullopt : std::optional(found->second);
}

void CountryFlagDatabase::EnsureLookup() {
    if (_lookup) return;
    _lookup.emplace();
    for (const auto& [code, flag] : Flags) {
        // An entry without a flag is skipped, so it cannot replace an earlier one for its code.
        if (!IsBlank(code) && !flag.empty()) (*_lookup)[ToUpper(code)] = flag;
    }
}

}  // namespace vantor
