// The statistics window, the leaderboards and their window. They need the shell's places for their windows, the
// match and online play.
#pragma once

namespace vantor {

class App;

void BuildStandingsArea(App& app);

}  // namespace vantor
