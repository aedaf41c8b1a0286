#include "app/App.h"

#include "account/PlayerAuthenticator.h"
#include "app/Bindings.h"

namespace vantor {

App::App(const Runtime& runtime, Device& device, AudioOutput& speakers, wire::Link& link, AppSettings appSettings)
    : runtime(runtime),
      device(device),
      speakers(speakers),
      settings(std::move(appSettings)),
      preferences(runtime.files, runtime.log),
      services(runtime, link, settings.serverKey),
      identity(runtime, device),
      gameConfigHost(settings.gameConfigHost ? *settings.gameConfigHost : link),
      eloExplainerHost(settings.eloExplainerHost ? *settings.eloExplainerHost : link),
      scene(runtime, device) {
    scene.Build([this] {
        BuildGameScene(*this);
        BindChannels(*this);
    });
    // A finished game should be in the cloud before the player picks up another device.
    scene.HoldExitWhile([this] {
        return services.connection.HasCallsInFlight() ||
               (game.authenticator && game.authenticator->IsUploadingIdentity());
    });
}

// Everything that waits is stopped while all that it uses still stands.
App::~App() {
    runtime.loop.Close();
    scene.Clear();
}

}  // namespace vantor
