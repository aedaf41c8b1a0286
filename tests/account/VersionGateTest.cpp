/*
 * Starts a `RemoteGameDataLoader` against a server with a chosen game config, and checks which of
 * its two events it raises and what it logs. `Gate` runs one such start and returns both in one
 * string, the events before a `|` and the log after it, so that silence can be compared as well.
 * The last test brings its own endpoint, because it needs a document that the server's config type
 * does not describe.
 */
#include <gtest/gtest.h>

#include "account/config/RemoteGameDataLoader.h"
#include "engine/scene/GameEvent.h"
#include "support/TestScene.h"
#include "support/TestServer.h"
#include "wire/MemoryLink.h"

namespace vantor::test {
namespace {

using Document = server::GameConfigDocument;

// One start against a server with this document. Gives what was raised, followed by the warnings and errors.
std::string Gate(const Document& document, const std::string& version, const std::string& platform = "Android",
                 bool offline = false) {
    // Declared before the scene, so they are destroyed after the listeners that refer to them.
    GameEvent tooOld, newer;
    TestScene test;
    test.device.application.version = version;
    test.device.application.platform = platform;
    TestServer server(test, {.config = {.gameConfig = document}});
    TestClient& client = server.AddClient();
    client.link.conditions().offline = offline;

    std::string raised;
    SceneObject& object = test.scene.AddObject("Gate");
    for (const auto& [channel, name] : {std::pair{&tooOld, "too old"}, std::pair{&newer, "newer"}}) {
        // `name` is copied because it belongs to one pass of the loop, while `raised` is shared by
        // both listeners. The cast throws if an event carries any other type.
        object.Add<GameEventListener>(*channel, [&raised, name](Component*, const EventData& data) {
            const auto info = std::any_cast<RemoteAppUpdateInfo>(data);
            raised += fmt::format("{} {} {}-{}", name, info.platform, info.minVersionRequired, info.latestVersion);
        });
    }
    // Added after both listeners, so they are in place for whatever the loader raises.
    object.Add<RemoteGameDataLoader>(client.services.http, tooOld, newer);
    test.RunFor(1);
    return raised + "|" + test.log.Text(LogLevel::Warning);
}

// Compares only the beginning, so log text may follow. An outcome of "|" therefore says just that
// no event was raised. As a macro it reports a failure at the caller's line.
#define EXPECT_BEGINS(text, start) EXPECT_EQ((text).substr(0, std::string(start).size()), start)

TEST(VersionGate, ComparesNumberByNumberAndFailsOpen) {
    // Parts are compared as numbers, so 1.10.0 is above 1.9, and a missing part ranks below a
    // zero, so 1.2 is older than 1.2.0. A version needs two to four parts, none of them negative;
    // otherwise that comparison is logged and turns nobody away. The two comparisons are
    // independent: with "beta" as the minimum, 1.1 is still announced as newer.
    const struct {
        const char *app, *minimum, *latest, *outcome;
    } cases[] = {
        {"1.2.0", "1.2.0", "1.2.1", "newer Android 1.2.0-1.2.1|"},
        {"1.2", "1.2.0", "1.2.1", "too old Android 1.2.0-1.2.1|❌ This version (1.2) is below required version 1.2.0"},
        {"1.10.0", "1.9", "1.9.9.9", "|"},
        {"1.2.0", "1.2.0", "1.2.0", "|"},
        {"1.0", "beta", "1.1", "newer Android beta-1.1|⚠️ Failed to compare app version. Assuming valid."},
        {"1.0", "2", "1.0", "|⚠️ Failed to compare app version. Assuming valid."},
        {"1.0", "1.0", "2.0.0.0.0", "|⚠️ Failed to compare app version with latest remote version."},
        {"1.0", "1.0", "2.-1", "|⚠️ Failed to compare app version with latest remote version."},
    };
    for (const auto& [app, minimum, latest, outcome] : cases) {
        EXPECT_BEGINS(Gate({.android_min_version_required = minimum, .android_latest_version = latest}, app), outcome);
    }
}

TEST(VersionGate, EachPlatformReadsItsOwnMembers) {
    // Every platform gets a different latest version, so the number in the event tells which
    // member was read.
    const Document document{.android_latest_version = "2.1",
                            .ios_latest_version = "2.2",
                            .webgl_latest_version = "2.3",
                            .macos_latest_version = "2.4"};
    const std::pair<const char*, const char*> cases[] = {
        {"IPhonePlayer", "newer iOS 1.0.0-2.2|"},
        {"WebGLPlayer", "newer WebGL 1.0.0-2.3|"},
        {"OSXPlayer", "newer macOS 1.0.0-2.4|"},
        {"WindowsPlayer",
         "newer Android 1.0.0-2.1|⚠️ Unsupported platform WindowsPlayer. Falling back to Android config.\n"},
    };
    for (const auto& [platform, outcome] : cases) EXPECT_EQ(Gate(document, "1.0.0", platform), outcome);
}

TEST(VersionGate, WithoutAValidDocumentNothingIsRaised) {
    // Shows that version 0.1 is turned away when the document is valid. The silence in the cases
    // below is therefore due to the document and not to the version.
    EXPECT_BEGINS(Gate({.aes_iv_base64 = std::string(22, 'A')}, "0.1"), "too old");

    EXPECT_BEGINS(Gate({.aes_key_base64 = std::string(43, 'A')}, "0.1"), "|⚠️ AES key appears invalid.");
    EXPECT_BEGINS(Gate({.aes_iv_base64 = std::string(21, 'A')}, "0.1"), "|⚠️ AES IV appears invalid.");
    EXPECT_BEGINS(Gate({.android_store_url = " "}, "0.1"), "|⚠️ store URL is missing for platform Android.");
    EXPECT_BEGINS(Gate({}, "0.1", "Android", /*offline=*/true), "|❌ Failed to load game config: ");
}

// A hostile host's document: valid, and it would turn the game away, but its object is too wide to read in good time.
TEST(VersionGate, ADocumentWithTooManyMembersIsRefused) {
    struct Host final : wire::Endpoint {
        explicit Host(Loop& loop) : loop(loop) {}
        Loop& ServerLoop() override { return loop; }
        void Accept(std::unique_ptr<wire::Channel>) override {}
        // Answers every request with the same document, whatever its path.
        wire::HttpResponse Serve(const wire::HttpRequest&) override { return {200, "application/json", document}; }
        Loop& loop;
        // Left without its closing brace, as the test appends the extra members first. With the
        // two here they make 3002, above the limit of 2048.
        std::string document = R"({"android_min_version_required":"9.0","android_latest_version":"9.0")";
    };
    TestScene test;
    Host host(test.loop);
    for (int i = 0; i < 3000; ++i) host.document += fmt::format(R"(,"m{}":0)", i);
    host.document += "}";
    wire::MemoryLink link(test.loop, &host, {});
    cloud::HttpClient http(link);
    GameEvent tooOld, newer;
    bool raised = false;
    SceneObject& object = test.scene.AddObject("Gate");
    object.Add<GameEventListener>(tooOld, [&](Component*, const EventData&) { raised = true; });
    object.Add<RemoteGameDataLoader>(http, tooOld, newer);
    test.RunFor(1);
    EXPECT_FALSE(raised);
    EXPECT_EQ(test.log.Text(LogLevel::Warning),
              "❌ Failed to parse game config JSON.\n"
              "The game config's parser says: An object has more than 2048 members.\n");
    // The events, the link and the HTTP client are declared after the scene and so are destroyed
    // before it. The objects that refer to them have to go first.
    test.scene.Clear();
}

}  // namespace
}  // namespace vantor::test
