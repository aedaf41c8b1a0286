// The economy, the store, the ads and the shop window, and their ports in the account, the match and the screens.
#pragma once

namespace vantor {

class App;

void BuildShopArea(App& app);

}  // namespace vantor
