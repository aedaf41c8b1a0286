/*
 * Passes calls by name to the server and returns its JSON answer unread.
 */
#include "cloud/CloudFunctionsClient.h"

#include "cloud/Calls.h"
#include "wire/messages/PlayerData.h"

namespace vantor::cloud {

Task<Json> CloudFunctionsClient::CallEndpointAsync(const std::string& script, const Json& arguments) {
    // Scripts and module functions share one wire record; the script's name goes where the
    // function's name would be.
    return CallModuleEndpointAsync("", script, arguments);
}

Task<Json> CloudFunctionsClient::CallModuleEndpointAsync(const std::string& module, const std::string& function,
                                                         const Json& arguments) {
    return Call(connection_, wire::CallFunction{module, function, arguments});
}

}  // namespace vantor::cloud
