/*
 * Logs a Base64 SHA-1 hash for each signing certificate when the component starts. Failures are
 * caught at three levels: a failed query falls back to the older one, a certificate that can't be
 * hashed doesn't stop the next, and whatever remains ends as a log entry.
 */
#include "shell/diagnostics/AndroidKeyHashLogger.h"

#include "base/Crypto.h"
#include "base/Log.h"

namespace vantor {

void DesktopSigningInformation::Fail() {
    throw std::runtime_error("This platform has no package manager.");
}

void AndroidKeyHashLogger::Start() {
    try {
        for (const auto& signature : Signers()) PrintKeyHash(signature);
    } catch (const std::exception& error) {
        // Reached when the fallback in Signers throws too, as it does on a desktop.
        log().Error("[KeyHash] Failed to compute: {}", error.what());
    }
}

SigningInformation::Certificates AndroidKeyHashLogger::Signers() const {
    try {
        return signing_.HasMultipleSigners() ? signing_.ApkContentsSigners() : signing_.SigningCertificateHistory();
    } catch (const std::exception&) {
        return signing_.Signatures();
    }
}

void AndroidKeyHashLogger::PrintKeyHash(const SigningInformation::Certificate& signature) const {
    try {
        log().Info("[KeyHash] Paste this into Facebook → Android → Key Hashes: {}", ToBase64(Sha1(signature)));
    } catch (const std::exception& error) {
        log().Error("[KeyHash] Error printing: {}", error.what());
    }
}

}  // namespace vantor
