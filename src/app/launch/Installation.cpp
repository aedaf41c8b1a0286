#include "app/launch/Installation.h"

#include "app/App.h"
#include "server/Server.h"
#include "wire/MemoryLink.h"

namespace vantor {

Installation::Installation(const LaunchOptions& options, Clock& clock)
    : options_(options),
      files_(options.dataDir),
      random_(options.seed ? Random(*options.seed) : Random::Unpredictable()),
      serverRandom_(random_.Next()),
      loop_(clock, log_),
      runtime_{loop_, clock, log_, files_, random_} {
    log_.AddSink(ConsoleSink(options.verbose ? LogLevel::Info : LogLevel::Warning));
    try {
        log_.AddSink(FileSink(files_.PathOf("vantor.log")));
    } catch (const std::exception& error) {
        log_.Warning("Running without a log file: {}", error.what());
    }
}

Installation::~Installation() = default;

std::unique_ptr<App> Installation::StartApp(Device& device, AudioOutput& speakers) {
    device.application.isDevelopmentBuild = options_.dev;
    const Runtime serverRuntime{loop_, runtime_.clock, log_, files_, serverRandom_};
    embeddedServer_ = std::make_unique<server::Server>(
        serverRuntime, server::ServerOptions{.databasePath = files_.PathOf("services.db")});
    link_ = std::make_unique<wire::MemoryLink>(loop_, *embeddedServer_);
    return std::make_unique<App>(
        runtime_, device, speakers, *link_,
        AppSettings{.gameConfigHost = gameConfigHost_.Link(), .communityUrl = VANTOR_COMMUNITY_URL});
}

}  // namespace vantor
