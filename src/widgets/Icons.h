// The icon set in assets/icons. All are white, to be tinted, except gold and diamond.
#pragma once

namespace vantor::icons {

// A plain aggregate, so the constants below are built at compile time and an icon is cheap to pass
// by value. widgets::Icon reads both fields: the path goes to the picture and the flag decides its
// tint.
struct Icon {
    // Must be set before the icon is drawn, because widgets::Icon turns it into a std::string,
    // which can't be built from null. The constants point at string literals, which last as long
    // as the program.
    const char* asset = nullptr;
    // False lets widgets::Icon lay the theme's gold over the picture; true keeps the white tint
    // that Picture sets.
    bool colored = false;
};

inline constexpr Icon kChallenge{"icons/challenge.svg"};
inline constexpr Icon kCheck{"icons/check.svg"};
inline constexpr Icon kClock{"icons/clock.svg"};
inline constexpr Icon kClose{"icons/close.svg"};
inline constexpr Icon kCommunity{"icons/community.svg"};
inline constexpr Icon kCopy{"icons/copy.svg"};
// Needs the flag, or the gem would come out tinted gold.
inline constexpr Icon kDiamond{"icons/diamond.svg", true};
inline constexpr Icon kEdit{"icons/edit.svg"};
inline constexpr Icon kExit{"icons/exit.svg"};
inline constexpr Icon kExport{"icons/export.svg"};
inline constexpr Icon kEye{"icons/eye.svg"};
inline constexpr Icon kGold{"icons/gold.svg", true};
inline constexpr Icon kHint{"icons/hint.svg"};
inline constexpr Icon kInfo{"icons/info.svg"};
inline constexpr Icon kLeaderboard{"icons/leaderboard.svg"};
inline constexpr Icon kLobby{"icons/lobby.svg"};
inline constexpr Icon kMusic{"icons/music.svg"};
inline constexpr Icon kNoAds{"icons/no-ads.svg"};
inline constexpr Icon kPerson{"icons/person.svg"};
inline constexpr Icon kPlatformAndroid{"icons/platform-android.svg"};
inline constexpr Icon kPlatformIOs{"icons/platform-ios.svg"};
inline constexpr Icon kPlatformMacOs{"icons/platform-macos.svg"};
inline constexpr Icon kPlatformOther{"icons/platform-other.svg"};
inline constexpr Icon kPlatformWeb{"icons/platform-web.svg"};
inline constexpr Icon kPlatformWindows{"icons/platform-windows.svg"};
inline constexpr Icon kPlay{"icons/play.svg"};
inline constexpr Icon kRefresh{"icons/refresh.svg"};
inline constexpr Icon kRules{"icons/rules.svg"};
inline constexpr Icon kSettings{"icons/settings.svg"};
inline constexpr Icon kShop{"icons/shop.svg"};
inline constexpr Icon kSound{"icons/sound.svg"};
inline constexpr Icon kStatistics{"icons/statistics.svg"};
inline constexpr Icon kZoomIn{"icons/zoom-in.svg"};
inline constexpr Icon kZoomOut{"icons/zoom-out.svg"};

}  // namespace vantor::icons
