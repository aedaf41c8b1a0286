// What the readers of both sides take. Every value but the message itself counts toward its members, the elements of
// arrays as well as the members of objects: an empty array costs more to read than its two bytes say.
#include "server/services/CloudSaveService.h"
#include "server/services/LeaderboardService.h"
#include "wire/Envelope.h"
#include "wire/Limits.h"
#include "wire/SocketFixture.h"
#include "wire/messages/Leaderboards.h"
#include "wire/messages/PlayerData.h"

namespace vantor::test {
namespace {

using server::CloudSaveService;

std::size_t MembersOf(const std::string& text) {
    std::size_t members = 0;
    ParseJson(text, JsonLimits{}, &members);
    return members;
}

// `count` elements in the list that `head` opens and `tail` closes.
std::string Listed(const std::string& head, const std::string& element, std::size_t count, const std::string& tail) {
    std::string text = head;
    for (std::size_t i = 0; i < count; ++i) (text += i ? "," : "") += element;
    return text + tail;
}

TEST(MessageLimitsTest, BothReadersCountTheElementsOfArrays) {
    const std::function<void(const std::string&)> server = [](const std::string& text) { wire::DecodeRequest(text); };
    const std::function<void(const std::string&)> game = [](const std::string& text) {
        wire::DecodeServerMessage(text);
    };
    const std::function<void(const std::string&)> document = [](const std::string& text) {
        wire::ParseServerJson(text);
    };
    // Before the list: `id`, `op`, `args` and `pad`; `event` and `data`.
    const std::string ping = R"({"id":1,"op":"ping","args":{"pad":[)";
    const std::size_t pingRoom = wire::kMaxRequestMembers - 4;
    const std::string event = R"({"event":"flood","data":[)";
    const std::size_t eventRoom = wire::kMaxAnswerMembers - 2;
    const std::string nested = std::string(28, '[') + std::string(28, ']');
    const struct {
        const char* reader;
        const std::function<void(const std::string&)>& read;
        std::string text;
        bool taken;
    } cases[] = {
        {"server", server, Listed(ping, "[]", pingRoom, "]}}"), true},
        {"server", server, Listed(ping, "[]", pingRoom + 1, "]}}"), false},
        {"server", server, Listed(ping, "0", pingRoom + 1, "]}}"), false},
        // A ping padded with as many empty arrays as a request may have bytes.
        {"server", server, Listed(ping, "[]", (wire::kMaxRequestBytes - ping.size() - 3) / 3, "]}}"), false},
        {"game", game, Listed(event, "[]", eventRoom, "]}"), true},
        {"game", game, Listed(event, "[]", eventRoom + 1, "]}"), false},
        {"game", game, Listed(event, "0", eventRoom + 1, "]}"), false},
        {"game", game, Listed(event, "[]", (wire::kMaxQueuedBytes - event.size() - 2) / 3, "]}"), false},
        {"game", game, Listed(event, nested, wire::kMaxQueuedBytes / (nested.size() + 1) - 1, "]}"), false},
        {"document", document, Listed("[", "[]", wire::kMaxAnswerMembers, "]"), true},
        {"document", document, Listed("[", "[]", wire::kMaxAnswerMembers + 1, "]"), false},
    };
    for (const auto& c : cases) {
        const std::string about = fmt::format("{} reading {} bytes", c.reader, c.text.size());
        if (c.taken) {
            EXPECT_NO_THROW(c.read(c.text)) << about;
        } else {
            try {
                c.read(c.text);
                ADD_FAILURE() << about << " took it";
            } catch (const JsonError& error) {
                EXPECT_PRED2(Contains, error.what(), "members.") << about;
            }
        }
    }
}

using HonestMessagesTest = ListeningFixture;

// The widest messages that honest games and servers send fit, with room for their records to grow.
TEST_F(HonestMessagesTest, TheWidestFitWithRoomToSpare) {
    // A cloud save's write of all the keys that it may hold, and their removal, by the server's reader.
    Json items = Json::object();
    std::vector<std::string> keys;
    for (std::int64_t i = 0; i < CloudSaveService::kMaxKeys; ++i) {
        keys.push_back(fmt::format("challenge_push_request_challenge_20261230120000000_{:010}", i));
        items[keys.back()] = i;
    }
    const std::string writerId(wire::kMaxWriteIdBytes, 'w');
    const wire::SaveItems save{wire::AccessClass::Default, items, INT64_MAX, writerId, writerId};
    for (const std::string& request :
         {wire::EncodeRequest(INT64_MAX, save.kName, ToJson(save)),
          wire::EncodeRequest(INT64_MAX, wire::DeleteItems::kName, ToJson(wire::DeleteItems{save.access, keys}))}) {
        EXPECT_LE(MembersOf(request), wire::kMostMembersOfAnHonestRequest);
        EXPECT_NO_THROW(wire::DecodeRequest(request));
    }
    // By the server too. A conditional write would add the server's own keys to the player's 2,000.
    Finish(anna.services.cloudSave.SaveAsync(items));
    Finish(anna.services.cloudSave.DeleteAsync(keys));

    // A cloud save full of the game's records of its push challenges, written a few at a time as the game writes
    // them, and read by the game's reader.
    const Json record = {{"challengeId", "challenge_20261230120000000_2147483647"},
                         {"type", "challenge"},
                         {"senderPlayerId", anna.Id()},
                         {"senderName", "Anna_Bergmann_Schroeder#1234"},
                         {"receiverPlayerId", anna.Id()},
                         {"receiverName", "Benedikt_Oberhuber_Wolf#5678"},
                         {"sourceElo", "2147483647"},
                         {"sourceLevel", "2147483647"},
                         {"platform", "LinuxPlayer"},
                         {"createdUtc", "2026-12-30T12:00:00.0000000Z"},
                         {"liveLobbyChallengeSent", false}};
    constexpr std::size_t kRecordsAWrite = 150;
    for (std::size_t first = 0; first < keys.size(); first += kRecordsAWrite) {
        Json records = Json::object();
        for (std::size_t i = first; i < std::min(keys.size(), first + kRecordsAWrite); ++i) records[keys[i]] = record;
        Finish(anna.services.cloudSave.SaveAsync(records));
    }
    const Json loaded = Finish(anna.services.cloudSave.LoadAllAsync());
    EXPECT_EQ(loaded.size(), keys.size());
    EXPECT_LE(MembersOf(wire::EncodeResult(INT64_MAX, loaded)), wire::kMostMembersOfAnHonestAnswer);

    // The longest page of a leaderboard. The fullest page of lobbies is checked where the server makes it.
    const wire::RankedScore entry{anna.Id(), "Anna_Bergmann_Schroeder#1234", INT32_MAX, 2147483647.5};
    const std::vector page(server::LeaderboardService::kMaxPageSize, entry);
    const std::string answer = wire::EncodeResult(INT64_MAX, ToJson(page));
    EXPECT_LE(MembersOf(answer), wire::kMostMembersOfAnHonestAnswer);
    EXPECT_EQ(wire::DecodeServerMessage(answer).payload.size(), page.size());
}

}  // namespace
}  // namespace vantor::test
