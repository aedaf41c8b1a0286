// Decides whether a loaded save may be resumed. A file can be damaged or edited by hand, and whatever passes here
// must play out to the end of its round.
#pragma once

#include <optional>
#include <string>

#include "match/save/LocalGameStateSaveData.h"

namespace vantor {

// The reason of the first check that fails; nothing for a sound save.
std::optional<std::string> FindSaveDefect(const LocalGameStateSaveData& save, int selectedLevel);

// Of both hands, the table, both won piles and the draw pile, in this order.
std::vector<int> GetAllCardIds(const LocalGameStateSaveData& save);

}  // namespace vantor
