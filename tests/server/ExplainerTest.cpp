#include <fmt/format.h>
#include <gtest/gtest.h>

#include "server/services/ExplainerService.h"
#include "support/TestServer.h"
#include "wire/Limits.h"

namespace vantor::test {
namespace {

constexpr auto kState = R"({"formulaId": "<script>", "constants": {"kFactorRule": "rating < 1200 => 40"},
    "playerA": {"oldRating": 777, "newRating": 801, "change": 24, "won": true, "expectedScore": 0.375},
    "playerB": {"oldRating": 860, "newRating": 820, "change": -40, "totalFailureFloorApplied": true}})";

constexpr auto kAnna = "198.51.100.7";
constexpr auto kMallory = "2001:db8:0:1::/64";
constexpr auto kLeanState = R"({"playerA": {}, "playerB": {}})";

struct ExplainerTest : testing::Test, TestRuntime {
    wire::HttpResponse Post(const std::string& body, const std::string& from = kAnna) {
        return server.Get().Serve({"POST", "/wp-json/brightdeck/v1/elo/explain", "application/json", body, from});
    }
    std::string Upload(const std::string& from = kAnna) { return ParseJson(Post(kState, from).body)["id"]; }
    wire::HttpResponse Show(const std::string& id) {
        return server.Get().Serve({"GET", "/elo-calculations/?id=" + id});
    }

    TestServer server{*this};
};

TEST_F(ExplainerTest, ShowsTheCalculationEscapedUntilItExpires) {
    const std::string id = Upload();
    const std::string page = Show(id).body;
    for (const char* piece : {"You won: 777 → 801", "(+24)", "37.5%", "opponent lost: 860 → 820", "many bad moves",
                              "rating &#60; 1200", "&#60;script&#62;"}) {
        EXPECT_TRUE(Contains(page, piece)) << piece;
    }
    EXPECT_FALSE(Contains(page, "<script"));
    EXPECT_EQ(Show("' OR 1=1 --").status, 404);
    clock.Advance(server::ExplainerService::kLifetimeSeconds);
    EXPECT_EQ(Show(id).status, 404);
}

TEST_F(ExplainerTest, UploadsAreCheckedAndBounded) {
    for (const char* body : {"", "{}", "[1]", R"({"playerA": {"change": "x"}, "playerB": {}})"}) {
        const auto response = Post(body);
        EXPECT_EQ(response.status, 400) << body;
        EXPECT_EQ(ParseJson(response.body)["success"], false);
    }
    EXPECT_EQ(Post(kState + std::string(wire::kMaxHttpUploadBytes, ' ')).status, 413);
}

TEST_F(ExplainerTest, ASendersUploadsPushOutOnlyItsOwnPages) {
    using server::ExplainerService;
    const std::string annas = Upload(kAnna);
    const std::string oldest = Upload(kMallory);
    const std::string next = Upload(kMallory);
    for (int i = 0; i < 2000; ++i) Post(kLeanState, kMallory);
    EXPECT_EQ(Show(annas).status, 200);
    EXPECT_EQ(Show(oldest).status, 404);
    EXPECT_EQ(Show(next).status, 404);
    EXPECT_EQ(Show(Upload(kMallory)).status, 200);

    // Once all senders together fill the store, a sender without pages of its own to give up waits for expiry.
    int stored = 1 + ExplainerService::kUploadsPerSender;
    for (int sender = 0; stored < ExplainerService::kUploadsKept; ++sender) {
        for (int i = 0; i < ExplainerService::kUploadsPerSender; ++i, ++stored) {
            Post(kLeanState, fmt::format("10.0.{}.{}", sender / 256, sender % 256));
        }
    }
    EXPECT_EQ(Post(kState, "192.0.2.1").status, 503);
    EXPECT_EQ(Post(kState, kMallory).status, 200);
    EXPECT_EQ(Show(annas).status, 200);
    clock.Advance(ExplainerService::kLifetimeSeconds);
    EXPECT_EQ(Post(kState, "192.0.2.1").status, 200);
}

}  // namespace
}  // namespace vantor::test
