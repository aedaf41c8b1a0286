/*
 * Joins the service clients to one shared connection; initialization sends no call of its own, and
 * only its first run logs the server and environment.
 */
#include "cloud/Services.h"

namespace vantor::cloud {

Services::Services(Runtime runtime, wire::Link& link, const std::string& serverKey)
    : runtime(runtime), connection(runtime.loop, link), http(link), authentication(runtime, connection, serverKey) {}

Task<> Services::InitializeAsync(const std::string& environmentName) {
    if (!std::exchange(initialized_, true)) {
        runtime.log.Info("[Services] Server={} Environment={}", http.Url(""), environmentName);
    }
    return {};
}

}  // namespace vantor::cloud
