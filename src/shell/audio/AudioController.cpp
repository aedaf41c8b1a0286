/*
 * Turns match, lobby and challenge events into calls on the SoundManager, which picks the clip.
 * Handlers with one fixed sound ignore the event data. Those for a played card or a result read
 * the GameModel it carries, so the sender must update the model before it sends the event. Nothing
 * is remembered between events, and muting is left to the SoundManager.
 */
#include "shell/audio/AudioController.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "rules/GameModel.h"
#include "shell/audio/SoundManager.h"

namespace vantor {
namespace {

using enum SoundType;
// Every other state counts as lost in the handlers below, so a value that is merely not yet
// decided would play the losing sound.
constexpr auto kWon = GameModel::WonState::Won;

// The event must hold exactly a GameModel*. A const pointer or an empty value makes any_cast throw
// std::bad_any_cast.
const GameModel& ModelIn(const EventData& data) {
    return *std::any_cast<GameModel*>(data);
}

// Seven, ten and ace have sounds of their own; any other value shares PLAYCARD.
SoundType SoundOf(CardValue value) {
    switch (value) {
        case CardValue::seven:
            return PLAYEDCARDSEVEN;
        case CardValue::ten:
            return PLAYEDCARDTEN;
        case CardValue::Ace:
            return PLAYEDCARDACE;
        default:
            return PLAYCARD;
    }
}

}  // namespace

void AudioController::onStartMatch(Component*, const EventData&) {
    sounds_.PlaySound(STARTMATCH);
}

void AudioController::onStartGame(Component*, const EventData&) {
    sounds_.PlaySound(STARTGAME);
}

void AudioController::onStartRound(Component*, const EventData&) {
    sounds_.PlaySound(STARTROUND);
}

void AudioController::onStartTrick(Component*, const EventData&) {
    sounds_.PlaySound(STARTTRICK);
}

void AudioController::onPlayedCard(Component*, const EventData& data) {
    sounds_.PlaySound(SoundOf(ModelIn(data).lastPlayedCardValue));
}

void AudioController::onPlayedBadCard(Component*, const EventData&) {
    sounds_.PlaySound(PLAYEDBADCARD);
}

void AudioController::onWonTrick(Component*, const EventData& data) {
    sounds_.PlaySound(ModelIn(data).Player.IsTrickOwner ? PLAYERTRICKWON : PLAYERTRICKLOST);
}

void AudioController::onWonRound(Component*, const EventData& data) {
    sounds_.PlaySound(ModelIn(data).Player.WonLastRound == kWon ? PLAYERROUNDWON : PLAYERROUNDLOST);
}

void AudioController::onWonGame(Component*, const EventData& data) {
    sounds_.PlaySound(ModelIn(data).PlayerWonLastGame == kWon ? PLAYERGAMEWON : PLAYERGAMELOST);
}

// Reads the same field as onWonGame, so the result of the last game decides the match sound.
void AudioController::onWonMatch(Component*, const EventData& data) {
    sounds_.PlaySound(ModelIn(data).PlayerWonLastGame == kWon ? PLAYERMATCHWON : PLAYERMATCHLOST);
}

void AudioController::OnTimeTick(Component*, const EventData& secondsLeft) {
    const float volume = static_cast<float>(std::any_cast<int>(secondsLeft)) * -0.1F + 1.0F;
    log().Info(FormatFloat(volume));
    sounds_.PlaySound(TIMETICK, volume);
}

void AudioController::OnTimeUp(Component*, const EventData&) {
    sounds_.PlaySound(TIMEUP);
}

void AudioController::onPlayerJoinedLobby(Component*, const EventData&) {
    sounds_.PlaySound(PLAYERJOINEDLOBBY);
}

void AudioController::onPLayerLeftLobby(Component*, const EventData&) {
    sounds_.PlaySound(PLAYERLEFTLOBBY);
}

void AudioController::onChallengeRecieved(Component*, const EventData&) {
    sounds_.PlaySound(CHALLENGERECIEVED);
}

void AudioController::onChallengeAccepted(Component*, const EventData&) {
    sounds_.PlaySound(CHALLENGEACCEPTED);
}

void AudioController::onChallengeDenied(Component*, const EventData&) {
    sounds_.PlaySound(CHALLENGEDENIED);
}

void AudioController::onNetworkConnectionEstablished(Component*, const EventData&) {
    sounds_.PlaySound(CONNECTIONESTABLISHED);
}

void AudioController::onToggleMute(Component*, const EventData&) {
    sounds_.ToggleMute();
}

}  // namespace vantor
