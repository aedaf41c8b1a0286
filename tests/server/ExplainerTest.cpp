/*
 * Tests the web pages that explain a rating change: a client uploads a calculation, gets an id and
 * opens the page under it. Requests go straight to the server's HTTP handler, with the sender's
 * address passed in as text, so a test can play thousands of senders. Much of it concerns the
 * bounded store, which drops old pages to make room and keeps its page counts in tables beside
 * them.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "server/services/ExplainerService.h"
#include "support/TestServer.h"
#include "wire/Limits.h"

namespace vantor::test {
namespace {

// The formula id and the rule contain < and > so that the page has something to escape. The
// numbers agree with each other: 801 - 777 = 24 and 820 - 860 = -40.
constexpr auto kState = R"({"formulaId": "<script>", "constants": {"kFactorRule": "rating < 1200 => 40"},
    "playerA": {"oldRating": 777, "newRating": 801, "change": 24, "won": true, "expectedScore": 0.375},
    "playerB": {"oldRating": 860, "newRating": 820, "change": -40, "totalFailureFloorApplied": true}})";

constexpr auto kAnna = "198.51.100.7";
constexpr auto kMallory = "2001:db8:0:1::/64";
// Two empty players are enough for an upload to be accepted, which keeps the tests that fill the
// store cheap.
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
    // Searches the whole page, so it also fails if the page's own markup ever contains a script
    // tag.
    EXPECT_FALSE(Contains(page, "<script"));
    // The id goes into the query as it stands, and text that is no known id simply finds no page.
    EXPECT_EQ(Show("' OR 1=1 --").status, 404);
    // Exactly the lifetime has passed, so a page is already gone at that age and not just after
    // it.
    clock.Advance(server::ExplainerService::kLifetimeSeconds);
    EXPECT_EQ(Show(id).status, 404);
}

TEST_F(ExplainerTest, UploadsAreCheckedAndBounded) {
    for (const char* body : {"", "{}", "[1]", R"({"playerA": {"change": "x"}, "playerB": {}})"}) {
        const auto response = Post(body);
        EXPECT_EQ(response.status, 400) << body;
        EXPECT_EQ(ParseJson(response.body)["success"], false);
    }
    // Trailing spaces leave the JSON valid, so size is the one reason for refusing it.
    EXPECT_EQ(Post(kState + std::string(wire::kMaxHttpUploadBytes, ' ')).status, 413);
}

TEST_F(ExplainerTest, ASendersUploadsPushOutOnlyItsOwnPages) {
    using server::ExplainerService;
    const std::string annas = Upload(kAnna);
    const std::string oldest = Upload(kMallory);
    const std::string next = Upload(kMallory);
    // More uploads than one sender may hold. They push out Mallory's first two pages, while Anna's
    // page, older than both, stays.
    for (int i = 0; i < 2000; ++i) Post(kLeanState, kMallory);
    EXPECT_EQ(Show(annas).status, 200);
    EXPECT_EQ(Show(oldest).status, 404);
    EXPECT_EQ(Show(next).status, 404);
    EXPECT_EQ(Show(Upload(kMallory)).status, 200);
}

TEST_F(ExplainerTest, AFullStoreMakesRoomAtTheExpenseOfTheSendersWithTheMost) {
    using server::ExplainerService;
    const std::string annas = Upload(kAnna);
    // A crowd fills the store: as many senders as it takes, each with as many pages as one may hold.
    std::vector<std::string> firstPages;
    // Starts at 1 because Anna's page already takes one place, so the loop ends with the store
    // exactly full.
    for (int page = 1; page < ExplainerService::kUploadsKept; ++page) {
        const int sender = (page - 1) / ExplainerService::kUploadsPerSender;
        // Splits the sender's number over two parts of the address: sender 300 becomes 1 and 44.
        const auto response = Post(kLeanState, fmt::format("10.0.{}.{}", sender / 256, sender % 256));
        ASSERT_EQ(response.status, 200);
        if ((page - 1) % ExplainerService::kUploadsPerSender == 0) firstPages.push_back(ParseJson(response.body)["id"]);
    }

    // Newcomers still get a page, each at the cost of the oldest page of a sender that holds the most.
    std::vector<std::string> newcomers;
    // Each newcomer has an address of its own and so holds one page, which keeps newcomers from
    // displacing each other.
    for (int i = 0; i < 30; ++i) newcomers.push_back(Upload(fmt::format("192.0.2.{}", i)));
    for (const std::string& id : newcomers) EXPECT_EQ(Show(id).status, 200);
    EXPECT_EQ(Show(annas).status, 200);
    // A sender that has lost a page no longer holds the most, so the next newcomer takes from the
    // next sender. Thirty newcomers thus cost senders 0 to 29 their first page, and 30 and 31 keep
    // theirs.
    for (int sender = 0; sender < 32; ++sender) EXPECT_EQ(Show(firstPages[sender]).status, sender < 30 ? 404 : 200);
    EXPECT_EQ(server.Get().context().database.FindInteger("SELECT count(*) FROM explanations"),
              ExplainerService::kUploadsKept);
}

// A server that counted pages by reading all of them left none of its counts behind: they are made once from the pages
// it stored, and the full store then makes room as before.
TEST_F(ExplainerTest, PagesOfAnOlderServerAreCountedOnceAndGiveWayByTheSameRule) {
    using server::ExplainerService;
    server::Database& database = server.Get().context().database;
    const std::string annas = Upload(kAnna);
    std::vector<std::string> mallorys;
    for (int i = 0; i < 3; ++i) mallorys.push_back(Upload(kMallory));
    // Takes the store back to pages without counts. The division rounds down, so old1 to old19
    // share a sender with 19 pages, while old20 to old39 form the first group of 20. With Anna's
    // page and Mallory's three, 4995 more make 4999, one short of full.
    database.Define(R"(
        DROP TRIGGER explanation_added; DROP TRIGGER explanation_removed;
        DROP TABLE explanation_senders; DROP TABLE explanation_totals;
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4995)
        INSERT INTO explanations (id, expires, state, sender)
            SELECT 'old' || i, 4000000000, '{}', '10.0.' || (i / 20) || '.1' FROM n)");
    // Constructing the service on the same database makes the missing tables again and counts the
    // stored pages.
    const ExplainerService again(server.Get().context());

    EXPECT_EQ(database.FindInteger("SELECT pages FROM explanation_totals"), ExplainerService::kUploadsKept - 1);
    // Takes the last free place and pushes nothing out. The upload after it is the one that needs
    // room.
    EXPECT_EQ(Show(Upload("192.0.2.1")).status, 200);
    EXPECT_EQ(Show(Upload("192.0.2.2")).status, 200);
    // Of the senders with the most, 20 pages, the one with the oldest page gave way; one with 19 kept all.
    EXPECT_EQ(database.FindInteger("SELECT count(*) FROM explanations WHERE id IN ('old1', 'old20', 'old40')"), 2);
    EXPECT_EQ(database.FindInteger("SELECT count(*) FROM explanations WHERE id = 'old20'"), 0);
    EXPECT_EQ(database.FindInteger("SELECT count(*) FROM explanations"), ExplainerService::kUploadsKept);
    // The count still matches the number of rows after an upload that both added and removed a
    // page.
    EXPECT_EQ(database.FindInteger("SELECT pages FROM explanation_totals"), ExplainerService::kUploadsKept);
    for (const std::string& id : {annas, mallorys[0]}) EXPECT_EQ(Show(id).status, 200);
}

}  // namespace
}  // namespace vantor::test
