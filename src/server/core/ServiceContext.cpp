/*
 * Draws each character on its own from the 62 letters and digits; a length of zero gives an empty
 * id.
 */
#include "server/core/ServiceContext.h"

namespace vantor::server {

std::string RandomId(Random& random, int length) {
    constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::string id;
    for (int i = 0; i < length; ++i) id += kAlphabet[random.Next() % kAlphabet.size()];
    return id;
}

}  // namespace vantor::server
