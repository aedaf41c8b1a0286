// Lobbies, challenges and the relay connection.
#pragma once

namespace vantor {

class App;

void BuildOnlineArea(App& app);

}  // namespace vantor
