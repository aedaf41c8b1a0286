// Shows the flag of a player's locale on an image block; widgets::Flag() builds one. A scene has one of these,
// which remembers the flags that were found: CountryFlagUtility::Of(scene()).SetLocaleFlag(flag, "de-DE", "LobbyFlag").
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace vantor {

namespace ui {
class Block;
}

class CountryFlagUtility final : public Component {
public:
    static constexpr const char* kFlagObjectName = "LocaleSpace";
    static constexpr const char* kNeutralFlag = "Flags/png/un.svg";

    using Component::Component;
    // Made on first use.
    static CountryFlagUtility& Of(Scene& scene);

    // A locale without a region, or without a flag for it, gets the neutral flag.
    void SetLocaleFlag(ui::Block* image, std::string_view locale, std::string_view logPrefix);
    // First finds `image` by name under the root, if it is not set.
    void SetLocaleFlagInChildren(const Component* root, ui::Block*& image, std::string_view locale,
                                 std::string_view logPrefix);
    // The flag's asset name.
    std::optional<std::string> GetCachedFlagSprite(std::string_view countryCode, std::string_view logPrefix);

    // "DE" for "de-DE"; empty when the locale names no country.
    static std::string ExtractCountryCode(std::string_view locale);
    static void ResolveChildByName(const Component* root, ui::Block*& image, std::string_view childName);
    static void SetVisible(ui::Block* image, bool visible);

private:
    std::map<std::string, std::string> FlagSpriteCache;
};

}  // namespace vantor
