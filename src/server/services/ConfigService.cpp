#include "server/services/ConfigService.h"

namespace vantor::server {

ConfigService::ConfigService(ServiceContext context, const ServerConfig& config)
    : remoteConfig_(ToJson(config.remoteConfig)) {
    context.dispatcher.Handle(*this, &ConfigService::Fetch);
    context.dispatcher.HandleWeb("GET", "/static/game_config.json",
                                 [document = DumpPrettyJson(ToJson(config.gameConfig))](const wire::HttpRequest&) {
                                     return wire::HttpResponse{200, "application/json", document};
                                 });
}

}  // namespace vantor::server
