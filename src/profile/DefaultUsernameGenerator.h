// The name a player has until they choose one.
#pragma once

#include <string>

namespace vantor {

class Random;

namespace DefaultUsernameGenerator {

// An adjective, a noun and five digits: "CrustyDonkey_48213".
std::string GenerateUsername(Random& random);

}  // namespace DefaultUsernameGenerator
}  // namespace vantor
