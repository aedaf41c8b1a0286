// A developer's aid: logs the key hash of each certificate that the installed app is signed with, in the form that
// social sign-in settings ask for. The hash comes from the public certificate and is no secret.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vantor {

// What the platform knows about the app's signatures. Each call throws where it has no answer.
class SigningInformation {
public:
    // Encoded bytes.
    using Certificate = std::string;
    using Certificates = std::vector<Certificate>;

    virtual ~SigningInformation() = default;

    virtual bool HasMultipleSigners() const = 0;
    virtual Certificates ApkContentsSigners() const = 0;
    virtual Certificates SigningCertificateHistory() const = 0;
    // All that older systems offer.
    virtual Certificates Signatures() const = 0;
};

// A desktop program is no signed package.
class DesktopSigningInformation final : public SigningInformation {
public:
    bool HasMultipleSigners() const override { Fail(); }
    Certificates ApkContentsSigners() const override { Fail(); }
    Certificates SigningCertificateHistory() const override { Fail(); }
    Certificates Signatures() const override { Fail(); }

private:
    [[noreturn]] static void Fail();
};

class AndroidKeyHashLogger final : public Component {
public:
    AndroidKeyHashLogger(SceneObject& object, const SigningInformation& signing)
        : Component(object), signing_(signing) {}

    void PrintKeyHash(const SigningInformation::Certificate& signature) const;

private:
    void Start() override;
    SigningInformation::Certificates Signers() const;

    const SigningInformation& signing_;
};

}  // namespace vantor
