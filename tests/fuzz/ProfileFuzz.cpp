// The player's own files as the game reads them at start: the profile and the preferences. The first byte picks
// the file; for the profile, bit 1 stores the rest in the "ENC:" form first, so that the reading behind it is reached.
//
// Whatever the file holds, the game must come up with a profile that it can save and load again.
#include "FuzzWorld.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "profile/ClientIdentityManager.h"
#include "profile/SimpleEncryption.h"

using namespace vantor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string text(fuzz::AsText(data + 1, size - 1));
    fuzz::World world(true);

    if (data[0] % 2 == 1) {
        world.files.contents[Preferences::kFileName] = text;
        Preferences preferences(world.files, world.log);
        preferences.SetInt("fuzz", 1);
        return 0;
    }

    world.files.contents[ClientIdentityManager::IdentityFileName] =
        data[0] & 2 && !text.empty() ? SimpleEncryption::Encrypt(text) : text;
    HeadlessDevice device;
    const ClientIdentityManager first(world.runtime, device);
    if (!first.HasIdentity()) __builtin_trap();
    // The profile that it saved is read back as it is, and not set aside.
    const std::size_t files = world.files.contents.size();
    const ClientIdentityManager second(world.runtime, device);
    if (second.Identity().guid != first.Identity().guid || world.files.contents.size() != files) __builtin_trap();
    return 0;
}
