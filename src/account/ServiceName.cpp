/*
 * Takes service names apart and puts them together. The discriminator is cut off first, since an
 * extracted locale would otherwise keep the '#' and its digits.
 */
#include "account/ServiceName.h"

#include "base/Text.h"
#include "engine/device/SystemLanguage.h"

namespace vantor {

std::string StripServicePlayerNameDiscriminator(std::string_view name) {
    return std::string(name.substr(0, name.rfind('#')));
}

std::string DecodeServicePlayerName(std::string_view encodedName) {
    const std::string name = StripServicePlayerNameDiscriminator(encodedName);
    // Without a separator rfind gives npos, and the whole name stays.
    return name.substr(0, name.rfind(LocaleNameSeparator));
}

std::string ExtractLocaleFromServicePlayerName(std::string_view encodedName) {
    const std::string name = StripServicePlayerNameDiscriminator(encodedName);
    const std::size_t separator = name.rfind(LocaleNameSeparator);
    return separator == std::string::npos ? "" : name.substr(separator + LocaleNameSeparator.size());
}

std::string EncodeServicePlayerName(std::string_view cleanName, std::string_view locale) {
    // Decoding first keeps an encoded name from getting two locales: "Anna|loc=de-AT#1234" with
    // "fr" becomes "Anna|loc=fr".
    std::string name = DecodeServicePlayerName(cleanName);
    if (!IsBlank(locale)) name.append(LocaleNameSeparator).append(locale);
    return name;
}

std::size_t AllowedCleanNameLength(std::size_t localeLength) {
    const std::size_t taken = localeLength + LocaleNameSeparator.size();
    // The comparison keeps the unsigned subtraction from wrapping: a locale of 5 characters leaves
    // 40 - 10 = 30, one of 35 or more leaves 1.
    return taken < ServicePlayerNameMaxLength ? ServicePlayerNameMaxLength - taken : 1;
}

std::string GetCurrentLocaleCode(std::string_view deviceLocale) {
    const bool cultureNeutral = IsBlank(deviceLocale) || EqualsIgnoreCase(deviceLocale, "iv");
    return cultureNeutral ? SystemLanguage(deviceLocale) : ReplaceAll(deviceLocale, "_", "-");
}

}  // namespace vantor
