/*
 * Builds the log, the files, the random source and the loop from the options, then the links to
 * the web hosts. StartApp adds the way to the server and hands it all to a new App.
 */
#include "app/launch/Installation.h"

#include "app/App.h"

namespace vantor {

// Members are built in the order the header declares them, so log_ must stand before loop_, which
// takes it.
Installation::Installation(const LaunchOptions& options, Clock& clock)
    : options_(options),
      files_(options.dataDir),
      random_(options.seed ? Random(*options.seed) : Random::Unpredictable()),
      loop_(clock, log_),
      runtime_{loop_, clock, log_, files_, random_},
      gameConfigHost_(loop_, VANTOR_GAME_CONFIG_HOST),
      eloExplainerHost_(loop_, VANTOR_ELO_EXPLAINER_HOST) {
    log_.AddSink(ConsoleSink(options.verbose ? LogLevel::Info : LogLevel::Warning));
    // Losing the log file is not fatal: the console sink is already in place and takes the
    // warning.
    try {
        log_.AddSink(FileSink(files_.PathOf("vantor.log")));
    } catch (const std::exception& error) {
        log_.Warning("Running without a log file: {}", error.what());
    }
}

Installation::~Installation() = default;

std::unique_ptr<App> Installation::StartApp(Device& device, AudioOutput& speakers) {
    device.application.isDevelopmentBuild = options_.dev;
    // Call StartApp once: a second emplace would destroy the ServerAccess whose link the first App
    // was given.
    server_.emplace(runtime_, options_);
    const AppSettings settings{.serverKey = server_->serverKey(),
                               .gameConfigHost = gameConfigHost_.Link(),
                               .eloExplainerHost = eloExplainerHost_.Link(),
                               .communityUrl = VANTOR_COMMUNITY_URL};
    return std::make_unique<App>(runtime_, device, speakers, server_->link(), settings);
}

}  // namespace vantor
