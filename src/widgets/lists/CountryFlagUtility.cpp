/*
 * Turns a locale into a flag image: the region is cut from the locale, made into a lower-case key,
 * and looked for among the flag assets. SetLocaleFlag() tries the region's flag, then the neutral
 * one, and hides the image if neither exists. Flags that were found stay in FlagSpriteCache, which
 * lives as long as the component on the scene's root.
 */
#include "widgets/lists/CountryFlagUtility.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Text.h"
#include "engine/render/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Block.h"

namespace vantor {
namespace {

constexpr std::string_view kNeutralCode = "un";

// The cache and the file names share this key: "DE" and " de " both give "de", and a blank code
// gives "un".
std::string KeyOf(std::string_view countryCode) {
    return IsBlank(countryCode) ? std::string(kNeutralCode) : ToLower(Trim(countryCode));
}

// A locale comes from another player, and its code becomes part of a file name.
bool IsPlainWord(std::string_view key) {
    return std::ranges::all_of(key, [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

CountryFlagUtility& CountryFlagUtility::Of(Scene& scene) {
    auto* existing = scene.Root().Get<CountryFlagUtility>();
    return existing ? *existing : scene.Root().Add<CountryFlagUtility>();
}

void CountryFlagUtility::SetLocaleFlag(ui::Block* image, std::string_view locale, std::string_view logPrefix) {
    if (!image) return log().Info("[{}] Flag image is null.", logPrefix);
    const std::string code = ExtractCountryCode(locale);
    std::optional<std::string> sprite = GetCachedFlagSprite(code, logPrefix);
    // When the code already stands for the neutral flag, a second try would only repeat the lookup
    // that just failed.
    if (!sprite && KeyOf(code) != kNeutralCode) sprite = GetCachedFlagSprite(kNeutralCode, logPrefix);
    if (sprite) {
        image->SetImage(*sprite);
        image->SetFillEnabled(true);
        // White leaves the flag's own colours untinted.
        image->SetColor({1, 1, 1, 1});
    } else {
        log().Error("[{}] Missing fallback UN flag sprite.", logPrefix);
    }
    // This also brings back an image that an earlier call had hidden.
    SetVisible(image, sprite.has_value());
}

void CountryFlagUtility::SetLocaleFlagInChildren(const Component* root, ui::Block*& image, std::string_view locale,
                                                 std::string_view logPrefix) {
    // The found block is stored in the caller's reference, so later calls skip the search.
    ResolveChildByName(root, image, kFlagObjectName);
    SetLocaleFlag(image, locale, logPrefix);
}

std::optional<std::string> CountryFlagUtility::GetCachedFlagSprite(std::string_view countryCode,
                                                                   std::string_view logPrefix) {
    const std::string key = KeyOf(countryCode);
    if (const auto cached = FlagSpriteCache.find(key); cached != FlagSpriteCache.end()) return cached->second;
    const std::string resource = "Flags/png/" + key;
    log().Info("[{}] Loading {}", logPrefix, resource);
    // Digits and other signs end here, before the key reaches the asset lookup; a region like "41"
    // therefore gets the neutral flag.
    if (!IsPlainWord(key)) return std::nullopt;
    for (const char* extension : {".png", ".svg"}) {
        // A .png wins over an .svg of the same name. Only hits are cached, so a missing flag is
        // looked for again on each call.
        if (scene().assets().Exists(resource + extension)) return FlagSpriteCache[key] = resource + extension;
    }
    return std::nullopt;
}

std::string CountryFlagUtility::ExtractCountryCode(std::string_view locale) {
    // The last separator counts: "zh-Hant-TW" gives "TW", while "zh-Hant" leaves "Hant", which is
    // not two characters long and gives an empty code.
    const std::size_t separator = locale.find_last_of("-_");
    if (separator == std::string_view::npos) return "";
    const std::string_view region = locale.substr(separator + 1);
    return std::string(CountCodePoints(region) == 2 ? region : "");
}

void CountryFlagUtility::ResolveChildByName(const Component* root, ui::Block*& image, std::string_view childName) {
    if (!root || image) return;
    const SceneObject* found = root->object().Search(
        [&](const SceneObject& object) { return object.Name() == childName && object.Get<ui::Block>(); });
    if (found) image = found->Get<ui::Block>();
}

void CountryFlagUtility::SetVisible(ui::Block* image, bool visible) {
    if (image) image->object().SetActive(visible);
}

}  // namespace vantor
