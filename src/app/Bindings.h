// Binds every channel to its handlers.
#pragma once

namespace vantor {

class App;

void BindChannels(App& app);

}  // namespace vantor
