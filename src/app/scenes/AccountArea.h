// The start-up sequence, the version gate and analytics. Nothing of it is seen.
#pragma once

namespace vantor {

class App;

void BuildAccountArea(App& app);

}  // namespace vantor
