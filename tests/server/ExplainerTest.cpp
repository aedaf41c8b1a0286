#include <gtest/gtest.h>

#include "server/services/ExplainerService.h"
#include "support/TestServer.h"
#include "wire/Limits.h"

namespace vantor::test {
namespace {

constexpr auto kState = R"({"formulaId": "<script>", "constants": {"kFactorRule": "rating < 1200 => 40"},
    "playerA": {"oldRating": 777, "newRating": 801, "change": 24, "won": true, "expectedScore": 0.375},
    "playerB": {"oldRating": 860, "newRating": 820, "change": -40, "totalFailureFloorApplied": true}})";

struct ExplainerTest : testing::Test, TestRuntime {
    wire::HttpResponse Post(const std::string& body) {
        return server.Get().Serve({"POST", "/wp-json/brightdeck/v1/elo/explain", "application/json", body});
    }
    std::string Upload() { return ParseJson(Post(kState).body)["id"]; }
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

    const std::string oldest = Upload();
    const std::string next = Upload();
    for (int i = 1; i < server::ExplainerService::kUploadsKept; ++i) Post(R"({"playerA": {}, "playerB": {}})");
    EXPECT_EQ(Show(oldest).status, 404);
    EXPECT_EQ(Show(next).status, 200);
}

}  // namespace
}  // namespace vantor::test
