// A finished game to show, and a web host that answers as the test says.
#pragma once

#include "rules/GameModel.h"
#include "wire/Transport.h"

namespace vantor::test {

// Normal level: 1210 -> 1198 against a computer that went from 1554 to 1566.
inline GameModel FinishedGame(GameModel::WonState result = GameModel::WonState::Lost) {
    GameModel gm;
    gm.PlayerWonLastGame = result;
    gm.Player.PlayerLevel = 4;
    gm.Player.ELO = 1198;
    gm.Player.lastELOChange = -12;
    gm.Player.GamePoints = 3;
    gm.Opponent.ELO = 1566;
    gm.Opponent.lastELOChange = 12;
    gm.Opponent.GamePoints = 7;
    GameModel::Statistics& s = gm.Stats;
    s.WonTricks = 9, s.LostTricks = 14, s.WonPoints = 12, s.LostPoints = 28, s.WonRounds = 2, s.LostRounds = 4;
    s.WonByPoints = 1, s.LostByPoints = 2, s.WonBy16er = 1, s.LostBy16er = 1, s.LostBy24er = 1;
    s.LostBy4AndLast = 1, s.BadMoves = 2, s.BadMovesOpponent = 1, s.LostGames = 1;
    return gm;
}

class CannedWebHost final : public wire::Endpoint {
public:
    explicit CannedWebHost(Loop& loop) : loop_(loop) {}
    Loop& ServerLoop() override { return loop_; }
    void Accept(std::unique_ptr<wire::Channel>) override {}
    wire::HttpResponse Serve(const wire::HttpRequest& request) override {
        requests.push_back(request);
        return answer;
    }

    wire::HttpResponse answer;
    std::vector<wire::HttpRequest> requests;

private:
    Loop& loop_;
};

}  // namespace vantor::test
