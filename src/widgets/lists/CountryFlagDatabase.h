// A table of flag images by country code, for a set of flags that does not follow the naming of assets/Flags.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

struct CountryFlagEntry {
    std::string CountryCode;
    std::string Flag;  // an asset name
};

class CountryFlagDatabase {
public:
    // The case of the code does not matter.
    std::optional<std::string> GetFlag(std::string_view countryCode);
    // Reads Flags once; later changes to it are not seen. Of two entries with one code the later one counts.
    void EnsureLookup();

    std::vector<CountryFlagEntry> Flags;

private:
    std::optional<std::map<std::string, std::string>> _lookup;
};

}  // namespace vantor
