/*
 * Forwards to the cloud services, whose full type the header only declares ahead.
 */
#include "online/OnlineContext.h"

#include "cloud/Services.h"

namespace vantor {

Loop& OnlineContext::loop() const {
    return services.runtime.loop;
}

const std::string& OnlineContext::PlayerId() const {
    return services.authentication.PlayerId();
}

}  // namespace vantor
