/*
 * Runs the shell's helpers against a test canvas: link opening, JSON posts, the version label,
 * device reports, key hashes and keys, snapshots and the switch to the main thread. The canvas
 * base supplies the scene, the device, the loop and the log that the tests share. A component
 * under test is added to `object`, gets its turn when frames or the loop run, and is then judged
 * by what it left in the log, the device or a label. The post test also runs a real listener on
 * the same loop, so client and server take turns on one thread.
 */
#include <gtest/gtest.h>

#include <thread>

#include "shell/BuildDisplayer.h"
#include "shell/URLOpener.h"
#include "shell/diagnostics/AndroidKeyHashLogger.h"
#include "shell/diagnostics/KeyGenerator.h"
#include "shell/diagnostics/SysInfoUiController.h"
#include "shell/diagnostics/SystemInfoDisplay.h"
#include "shell/utilities/FacebookServices.h"
#include "shell/utilities/HoloMaterialChange.h"
#include "shell/utilities/MainThreadSwitcher.h"
#include "shell/utilities/TransformUtils.h"
#include "support/TestCanvas.h"
#include "widgets/Widgets.h"
#include "wire/sockets/Listener.h"

namespace vantor {
namespace {

class UtilitiesTest : public testing::Test, public test::TestCanvas {
protected:
    // Initialised after the TestCanvas base, so the canvas already exists when its child is made.
    SceneObject& object = canvas.object().AddChild();
};

TEST_F(UtilitiesTest, OnlyWebLinksAreOpened) {
    for (const char* url :
         {"mailto:a@b.c", "ftp://host/x", "/legal", "http://", "file:///etc/passwd", "https://a b/", "-https://a"}) {
        utils::URLOpener::OpenURL(scene, url);
        EXPECT_TRUE(log.Has(std::string("Legal link URL is invalid: ") + url));
    }
    // A blank string counts as empty and has its own message, apart from the invalid links above.
    utils::URLOpener::OpenURL(scene, " ");
    EXPECT_TRUE(log.Has("URL is empty."));
    utils::URLOpener::OpenURL(scene, "https://example.org/a?b#c");
    // Comparing the whole list also proves that none of the refused links reached the device.
    EXPECT_EQ(device.openedUrls, std::vector<std::string>{"https://example.org/a?b#c"});
}

struct EchoHost final : wire::Endpoint {
    explicit EchoHost(Loop& loop) : loop(loop) {}

    Loop& ServerLoop() override { return loop; }
    void Accept(std::unique_ptr<wire::Channel>) override {}
    wire::HttpResponse Serve(const wire::HttpRequest& request) override {
        // The answer repeats what arrived, so the logged response shows the request as it was
        // sent. An empty body gives 400, which is how a case below provokes a failure.
        return {request.body.empty() ? 400 : 200, "text/plain",
                Join({request.method, request.target, request.contentType, request.body}, " ")};
    }

    Loop& loop;
};

TEST_F(UtilitiesTest, APostGoesToItsHostAndItsOutcomeToTheLog) {
    wire::Network network(loop);
    EchoHost host(loop);
    const wire::Listener listener(network, host, {});
    const std::string origin = listener.address().Url();
    auto& opener = object.Add<utils::URLOpener>(network);
    // In the first case the target arrives as "/?x=1": the missing path becomes "/" and the
    // fragment "#top" is not sent.
    const struct {
        std::string url, json, logged;
    } cases[] = {
        {origin + "?x=1#top", "{}", "POST successful: POST /?x=1 application/json {}"},
        {origin + "/a", "", "POST failed. Error=HTTP status 400 Response=POST /a"},
        {"example.org", "{}", "POST URL is invalid: example.org"},
    };
    for (const auto& c : cases) {
        const Routine post = opener.PostJson(c.url, c.json);
        // The post advances only while the loop ticks, and the listener's host uses that loop too,
        // so a blocking wait for the post would never end.
        for (loop.Tick(); post.IsRunning(); loop.Tick()) network.Wait(0.05);
        EXPECT_TRUE(log.Has(c.logged)) << log.Text();
    }
}

TEST_F(UtilitiesTest, WithoutABuildRecordTheLabelShowsTheVersion) {
    auto& label = object.Add<ui::Label>();
    object.Add<BuildDisplayer>(label).Show(std::nullopt);
    EXPECT_EQ(label.Text(), "Version: " + device.application.version);
    EXPECT_EQ(log.Count("Build scriptable object not found"), 1);
}

TEST_F(UtilitiesTest, TheReportsDescribeTheDeviceAndTheListHasARowForEachLine) {
    device.facts.resolutions = {{800, 600, 75}};
    const std::string report = SystemInfoDisplay::GetSystemInfoString(device);
    EXPECT_TRUE(
        Contains(report, "Current Resolution: 540x960 @60Hz\nSupported Resolutions:\n   800x600 @75Hz\n\nSafe Area"));
    // For the same unknown battery level this report prints -100%, while the second one prints
    // N/A.
    EXPECT_TRUE(report.ends_with("\n\nBattery Level: -100%\nBattery Status: Unknown\n\n"));
    EXPECT_TRUE(Contains(SystemInfoDisplay::GetSystemInfoString2(device), "\n\n=== BATTERY ===\nLevel: N/A\n"));

    object.Add<SystemInfoDisplay>();
    SceneObject& list = widgets::ScrollList().Build(canvas.object()).object();
    list.Add<SysInfoUiController>(
        &list, [](SceneObject& parent) -> SceneObject& { return widgets::Label().Build(parent).object(); });
    RunFrames();
    EXPECT_EQ(object.GetInChildren<ui::Label>()->Text(), report);
    std::string rows;
    for (const ui::Label* row : list.GetAllInChildren<ui::Label>()) rows += row->PlainText() + "\n";
    // Blank lines get no row: "@75Hz", an empty line and "Safe Area" become two neighbouring rows.
    EXPECT_EQ(rows, ReplaceAll(report, "\n\n", "\n"));
}

struct FakeSigning final : SigningInformation {
    // With no value set, value() throws std::bad_optional_access, and the logger is then expected
    // to end up with Signatures().
    bool HasMultipleSigners() const override { return multiple.value(); }
    Certificates ApkContentsSigners() const override { return {"a", "b", "c"}; }
    Certificates SigningCertificateHistory() const override { return {"old", "new"}; }
    Certificates Signatures() const override { return {"abc"}; }

    std::optional<bool> multiple;  // none: a system too old to say
};

TEST_F(UtilitiesTest, KeyHashesComeFromTheBestSourceThePlatformHas) {
    // The three sources hold 3, 2 and 1 certificates, so the number of logged lines alone tells
    // which source was used.
    const std::pair<std::optional<bool>, int> cases[] = {{true, 3}, {false, 2}, {std::nullopt, 1}};
    FakeSigning signing;
    for (const auto& [multiple, lines] : cases) {
        // The count below is for one round, so the lines of the round before must go first.
        log.lines.clear();
        signing.multiple = multiple;
        object.Add<AndroidKeyHashLogger>(signing);
        RunFrames();
        EXPECT_EQ(log.Count("[KeyHash] Paste this"), lines);
    }
    // The log still holds the last round, whose only certificate is "abc".
    EXPECT_TRUE(log.Has("Key Hashes: qZk+NkcGgWq6PiVxeFDCbJzQ2J0="));

    const DesktopSigningInformation desktop;
    object.Add<AndroidKeyHashLogger>(desktop);
    RunFrames();
    EXPECT_TRUE(log.Text(LogLevel::Error).starts_with("[KeyHash] Failed to compute: "));
}

TEST_F(UtilitiesTest, TheKeyGeneratorPrintsAKeyAndAnIvOfTheRightSize) {
    object.Add<KeyGenerator>();
    RunFrames();
    // An assertion that stops the test, since the next lines index into the log.
    ASSERT_EQ(log.lines.size(), 2U);
    EXPECT_EQ(FromBase64(Split(log.lines[0].text, ':').back())->size(), 32U);
    EXPECT_EQ(FromBase64(Split(log.lines[1].text, ':').back())->size(), 16U);
}

TEST_F(UtilitiesTest, SnapshotsOfMaterialsAndPlacementDoNotFollowLaterChanges) {
    SceneObject& card = object.SetLocalPosition({1, 0, 0}).AddChild().SetLocalPosition({0, 2, 0});
    auto& renderer = card.Add<MeshRenderer>(MakeMesh({}), Material{.order = 5});
    const auto& holo = card.Add<HoloMaterialChange>();
    // The component takes its copy of the material during these frames, so they must run before
    // the material is replaced.
    RunFrames();
    const auto placement = TransformUtils::Clone(card);
    renderer.SetMaterial({});
    card.SetLocalPosition(Vec3(0));
    EXPECT_EQ(holo.changeToMaterial[0].order, 5);
    // The position is in world space: the parent's (1, 0, 0) plus the card's (0, 2, 0).
    EXPECT_EQ(placement.position, Vec3(1, 2, 0));
    EXPECT_EQ(placement.parent.Get(), &object);
}

// The smallest coroutine type that can await the switcher. It starts at once and its frame frees
// itself at the end, so nobody holds a handle to it.
struct ForeignCoroutine {
    struct promise_type {
        ForeignCoroutine get_return_object() { return {}; }
        std::suspend_never initial_suspend() { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
};

// Both parameters are references kept in the coroutine's frame, so the switcher and the vector
// must outlive the wait.
ForeignCoroutine NoteThread(const MainThreadSwitcher& switcher, std::vector<std::thread::id>& threads) {
    co_await switcher.SwitchToMainThread();
    threads.push_back(std::this_thread::get_id());
}

TEST_F(UtilitiesTest, TheSwitcherWaitsForTheLoopOnlyOffTheMainThread) {
    MainThreadSwitcher switcher;
    switcher.Capture(loop);
    std::vector<std::thread::id> threads;
    NoteThread(switcher, threads);
    // The thread ends as soon as its coroutine suspends. Joining it first means that only this
    // thread touches the vector afterwards.
    std::thread([&] { NoteThread(switcher, threads); }).join();
    // Only the call from the main thread has gone straight through; the other waits for the loop.
    EXPECT_EQ(threads.size(), 1U);
    RunFrames();
    EXPECT_EQ(threads, std::vector(2, std::this_thread::get_id()));
}

}  // namespace
}  // namespace vantor
