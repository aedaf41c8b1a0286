// The rules of the game as the player reads them, in markup.
#pragma once

#include <string>

namespace vantor {

std::string RulesText();

}  // namespace vantor
