// The explainer's web page: one game's rating calculation, step by step for both sides.
#pragma once

#include <string>

#include "base/JsonFwd.h"

namespace vantor::server {

// Takes the game's Elo state export and throws JsonError for anything else. Every text of it is escaped.
std::string RenderExplanation(const Json& eloState);
std::string RenderMissingExplanation();

}  // namespace vantor::server
