// Runs the server's scripts and module functions by name. Arguments are a JSON object.
#pragma once

#include <string>

#include "base/JsonFwd.h"
#include "base/Task.h"

namespace vantor::cloud {

class ServiceConnection;

class CloudFunctionsClient {
public:
    explicit CloudFunctionsClient(ServiceConnection& connection) : connection_(connection) {}

    Task<Json> CallEndpointAsync(const std::string& script, const Json& arguments);
    Task<Json> CallModuleEndpointAsync(const std::string& module, const std::string& function, const Json& arguments);

private:
    ServiceConnection& connection_;
};

}  // namespace vantor::cloud
