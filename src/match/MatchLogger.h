// A CSV file of game actions, one for each run of the application, for analysing how people and the computer play.
// The game does not write to it by itself; a developer or a tool does.
#pragma once

#include <string>

namespace vantor {

class Clock;
class Files;

class MatchLogger {
public:
    struct Action {
        int round = 0;
        int trick = 0;
        std::string player;
        std::string actionType;
        std::string cardPlayed;
        std::string reason;
        int pointsOnTable = 0;
        std::string leadCard;
        bool isTrickOwner = false;
        int myPoints = 0;
        int opponentPoints = 0;
    };

    MatchLogger(Files& files, const Clock& clock);

    // Within the data folder.
    const std::string& FilePath() const { return filePath_; }

    // These three let a FileError through.
    void Log(const Action& action);
    void WriteHeader();
    void ResetLog();

private:
    Files& files_;
    std::string filePath_;
    bool hasWrittenHeader_ = false;
};

}  // namespace vantor
