/*
 * Turns the results of the server's checks into what the player sees: the gameplay screen, an
 * error box or a call to update. Only a version below the minimum also ends the application, after
 * a delay.
 */
#include "shell/APPDirector.h"

#include "account/config/RemoteAppUpdateInfo.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "profile/ClientIdentity.h"
#include "shell/ForeignText.h"
#include "shell/UIController.h"

namespace vantor {
namespace {

// The text of the box in OnTooOldVersionDetected names the same 7 seconds, so change both
// together.
constexpr float kSecondsUntilQuit = 7;

template <class T>
T OrEmpty(const EventData& data) {
    // Given a pointer, any_cast returns null for an empty event or another type instead of
    // throwing, so the handlers below go on with an empty value. The type must match exactly.
    const T* value = std::any_cast<T>(&data);
    return value ? *value : T{};
}

}  // namespace

void APPDirector::onServerStatsLoaded() {
    uiController.SetUpUIForGameplay();
    uiController.ShowUserInput(!profile_.HasChangedPlayerName, profile_.HasChangedPlayerName);
}

void APPDirector::OnServerStatsError(Component*, const EventData& errorText) {
    // The interface is set up as after a success, because the game can be played without the
    // server.
    uiController.SetUpUIForGameplay();
    uiController.ShowUserInput(false);
    // The small box lies over the rules that a first launch shows, so that both are read, the error first.
    uiController.showInfoBox(
        "Server Error",
        "The server is not responding or You do not have connection tp the internet.\n"
        "Please try again later.\n\nYou can play: your progress is kept and sent to the server later.\n"
        "\n\nServerError: " +
            ForeignText(OrEmpty<std::string>(errorText), kLongestError));
}

void APPDirector::OnTooOldVersionDetected(Component*, const EventData& data) {
    const auto update = OrEmpty<RemoteAppUpdateInfo>(data);
    uiController.showUpdateMessageBox(
        "Update required",
        fmt::format("This version ({}) is below the minimum {}.\nPlease update!\nApplication will close in 7 seconds.",
                    scene().device().application.version, ForeignText(update.minVersionRequired, kLongestName)));
    // Not awaited, so the handler returns at once and the box stays up during the delay.
    QuitAfterDelay(kSecondsUntilQuit);
}

void APPDirector::OnNewerVersionDetected(Component*, const EventData& data) {
    const auto update = OrEmpty<RemoteAppUpdateInfo>(data);
    uiController.showUpdateMessageBox(
        "Update recommended",
        fmt::format("There is a newer Version {}.\nPlease update! on {}.",
                    ForeignText(update.latestVersion, kLongestName), ForeignText(update.storeUrl, kLongestError)));
}

Routine APPDirector::QuitAfterDelay(float delaySeconds) {
    co_await loop().Delay(delaySeconds);
    scene().RequestQuit();
}

}  // namespace vantor
