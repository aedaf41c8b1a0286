// A developer's tool that prints a fresh AES key and IV. It logs key material, so the game's scene never holds one.
#pragma once

#include "base/Crypto.h"
#include "base/Log.h"
#include "engine/scene/Component.h"

namespace vantor {

class KeyGenerator final : public Component {
public:
    using Component::Component;

private:
    void Start() override {
        log().Info("🔑 AES Key (Base64): {}", ToBase64(SecureRandomBytes(32)));
        log().Info("🧊 AES IV  (Base64): {}", ToBase64(SecureRandomBytes(16)));
    }
};

}  // namespace vantor
