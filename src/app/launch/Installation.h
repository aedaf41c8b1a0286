// The game's real surroundings, set up from the command line: its data folder, its log and its way to the services.
#pragma once

#include <memory>
#include <optional>

#include "app/launch/CommandLine.h"
#include "app/launch/ServerAccess.h"
#include "app/launch/WebHost.h"
#include "base/DiskFiles.h"
#include "base/Runtime.h"

namespace vantor {

class App;
class AudioOutput;
class Device;

class Installation {
public:
    // Throws when the data folder cannot be used.
    Installation(const LaunchOptions& options, Clock& clock);
    ~Installation();

    const Runtime& runtime() const { return runtime_; }
    std::unique_ptr<App> StartApp(Device& device, AudioOutput& speakers);

private:
    LaunchOptions options_;
    DiskFiles files_;
    Log log_;
    Random random_;
    Loop loop_;
    Runtime runtime_;
    WebHost gameConfigHost_;
    WebHost eloExplainerHost_;
    std::optional<ServerAccess> server_;
};

}  // namespace vantor
