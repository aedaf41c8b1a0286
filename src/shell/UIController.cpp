// Start-up, modes and windows. UIResponses.cpp holds the answers to the channels.
#include "shell/UIController.h"

#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Toggle.h"
#include "match/resume/LevelChooseResumeIndicator.h"
#include "profile/ClientIdentityManager.h"
#include "rules/Levels.h"
#include "shell/UICollaborators.h"
#include "shell/URLOpener.h"
#include "shell/diagnostics/SystemInfoDisplay.h"
#include "shell/dialogs/DebugInfoController.h"
#include "shell/dialogs/PlayerInputController.h"
#include "shell/dialogs/ProgressBarController.h"
#include "shell/dialogs/RulesText.h"
#include "shell/screens/Screens.h"
#include "widgets/MessageBoxController.h"

namespace vantor {
namespace {

constexpr int kLaunchesWithRules = 2;
constexpr Color kLoadingColor = Color::Hex(0xFFEB04);
constexpr Color kLoadedColor{0, 1, 0, 1};
// The border runs from yellow to green and back without end, so it needs an explicit Stop.
constexpr TweenSettings InfoLoadingFromServerTweenSettings{0.8F, Ease::InOutSine, TweenSettings::kEndless,
                                                           CycleMode::Yoyo};

// The common path of the three message boxes. Title and message are taken as markup, so text from
// outside has to be made literal by the caller.
void Show(MessageBoxController& box, const std::string& title, const std::string& message) {
    // A box that is open already starts again at its top.
    box.object().SetActive(false);
    box.object().SetActive(true);
    box.SetTitleAndMessage(title, message);
}

void Flip(SceneObject& object) {
    object.SetActive(!object.IsActiveSelf());
}

}  // namespace

UIController::UIController(SceneObject& object, ClientIdentityManager& profile, UIChannels channels)
    : Component(object), profile_(profile), channels_(channels) {
    // Comes before the collaborators: until the screens are built, the pointers in `screen` that
    // their constructor dereferences are null.
    screens::BuildAll(*this, profile, channels);
    self_ = std::make_unique<Collaborators>(*this, profile.Identity());
}

// Defined here and not in the header, because unique_ptr can delete Collaborators only where that
// type is complete.
UIController::~UIController() = default;

void UIController::Start() {
    ShowDevelopmentSwitches();
    // Start-up may have ended before the first frame.
    if (screen.LoadingScreen->IsActiveSelf()) ShowInfoLoadingFromServer();
    updateUserInfo();
    updateScreenInfo();
    self_->lobbyBadge.StartPolling();
}

// Sets the switches both ways, so a release build hides them whatever state they were built in.
// The rest applies to development builds alone.
void UIController::ShowDevelopmentSwitches() {
    const bool development = scene().device().application.isDevelopmentBuild;
    for (SceneObject* toggle :
         {screen.chkSelfPlay, screen.chkFastPlay, screen.chkDebugPlay, screen.chkQAI, screen.chkCasino}) {
        toggle->SetActive(development);
    }
    if (!development) return;
    log().Info("Running a debug Build. Activating Test features");
    screen.chkMusic->SetOn(false);
}

void UIController::ShowInfoLoadingFromServer() {
    ui::Block& indicator = *screen.InfoLoadingFromServer;
    // The callback holds a reference to the indicator, which stays valid because the pieces of the
    // screen live as long as the scene.
    self_->InfoLoadingFromServerTween =
        Tween::Custom(indicator.object(), kLoadingColor, kLoadedColor, InfoLoadingFromServerTweenSettings,
                      [&indicator](Color color) { indicator.SetBorderColor(color); });
}

// Both ways out of the loading screen, SetUpUIForGameplay and OnServerStatsLoaded, come through
// here. It may run before Start, when no tween has been started yet, and it may run twice.
void UIController::HideLoadingScreen() {
    self_->InfoLoadingFromServerTween.Stop();
    screen.LoadingScreen->SetActive(false);
}

std::string UIController::GetLevelName(int level) {
    // The qualification matters: without it the name would find this member, and the call would
    // recurse without end.
    return vantor::GetLevelName(level);
}

std::string UIController::getSafeUserName() const {
    return self_->header.getSafeUserName();
}

void UIController::updateUserInfo() {
    self_->header.Refresh();
}

void UIController::updateScreenInfo() {
    screen.ScreenInfo->SetText(ports.screenStatus());
}

// Opens the HUD for play. The user info is refreshed before innerHUD appears, and the rules come
// last among the windows, on the early launches only.
void UIController::SetUpUIForGameplay() {
    log().Info("SetUpUIForGameplay");
    HideLoadingScreen();
    updateUserInfo();
    screen.InfoBox->SetText("let's play again!");
    screen.innerHUD->SetActive(true);
    // With the limit at 2, launch counts 1 and 2 open the rules and 3 does not.
    if (profile_.Identity().LaunchesCount <= kLaunchesWithRules) ShowRulesMessageBox();
    self_->lobbyBadge.Show(ports.currentLobbyCount());
}

// Unlike SetUpUIForGameplay, this leaves innerHUD, the InfoBox and the rules alone; it clears away
// the loading screen and the debug text, which OnToggleDebug can bring back.
void UIController::OnServerStatsLoaded() {
    HideLoadingScreen();
    updateUserInfo();
    screen.DebugText->object().SetActive(false);
}

// Menu and zoom buttons are exact opposites. The exit button needs both flags: (true, false) shows
// the zoom buttons without an exit, and with gameModeOn false the second argument has no effect.
void UIController::SetButtonsToGameMode(bool gameModeOn, bool enableExitGame) {
    screen.btnExitGame->SetActive(gameModeOn && enableExitGame);
    screen.Menu->SetActive(!gameModeOn);
    screen.btnZoomIn->SetActive(gameModeOn);
    screen.btnZoomOut->SetActive(gameModeOn);
}

// Returns the screen and the cached camera state to the menu; ports.exitGame is not called here.
// The text goes into the label as given, so OnNetworkGameEnded passes its reason through
// ForeignText first.
void UIController::ResetGameStateUI(const std::string& infoText) {
    SetButtonsToGameMode(false, false);
    ports.resetCachedCameraState();
    screen.GameInfo->SetActive(false);
    ShowHintButtons(false);
    self_->scoreboard.Reset();
    screen.InfoBox->SetText(infoText);
}

void UIController::showMessageBox(const std::string& title, const std::string& message) {
    Show(*screen.MessageBox, title, message);
}

void UIController::showUpdateMessageBox(const std::string& title, const std::string& message) {
    Show(*screen.UpdateMessageBox, title, message);
}

void UIController::showInfoBox(const std::string& title, const std::string& message) {
    Show(*screen.MessageBoxSmall, title, message);
}

void UIController::showWarningAfterNoADsPurchase() {
    showInfoBox("Information",
                "<size=1.5em><color=red>Important INFO!</color></size>\n"
                "After Purchase, if the Banner is still visible, please restart the APP.");
}

void UIController::showSysInfo() {
    // Messages are markup, so without Literal an angle bracket in the system information could be
    // read as a tag.
    showMessageBox("SysInfo", ui::Literal(SystemInfoDisplay::GetSystemInfoString(scene().device())));
}

void UIController::showSettings() {
    screen.Settings->SetActive(true);
}

void UIController::showLevelChoose() {
    screen.LevelChoose->SetActive(true);
    // Refreshed at each opening, since what can be resumed may have changed while the window was
    // closed.
    LevelChooseResumeIndicator::Refresh(*screen.LevelChoose);
}

// Only raises the channel; the window is opened by whoever listens to BetStartGameEvent.
void UIController::showBetWindow() {
    leaderBoardLater_.Stop();  // a finished game's leaderboard would cover the next game's bet
    channels_.BetStartGameEvent.Raise(this);
}

void UIController::ShowRulesMessageBox() {
    showMessageBox("Rules", RulesText());
}

// With show false the box is just hidden and hasCancel is ignored. When it opens, the current user
// name becomes the placeholder, so a changed name appears the next time.
void UIController::ShowUserInput(bool show, bool hasCancel) {
    screen.InputBox->object().SetActive(show);
    if (!show) return;
    screen.InputBox->setPlaceHolder(getSafeUserName());
    screen.InputBox->AllowCancel(hasCancel);
}

void UIController::ShowShop() {
    screen.Shop->SetActive(true);
}

// The title is ignored, and no window is activated here because the statistics window shows
// itself.
void UIController::ShowStatisticsMessageBox(GameModel& model, const std::string& /*title*/) {
    ports.showLastGameStatistics(model);
}

// Also the end of ShowLeaderBoardLater. The window is activated before the port is asked to fill
// it, an order that UIPorts promises to the other side; ShowLobby keeps to it too.
void UIController::ShowLeaderBoard() {
    screen.LeaderBoard->SetActive(true);
    ports.showLeaderBoardsForCurrentPlayerLevel();
}

void UIController::ShowLobby() {
    screen.Lobby->SetActive(true);
    ports.showLobbiesAndPlayers();
}

// The level is set before the user info is refreshed, so that the refresh can already see the new
// one. The chooser then makes way for the bet window, and going through showBetWindow also calls
// off a leaderboard still waiting from the last game.
void UIController::OnLevelChosen(int level) {
    ports.setLevel(level);
    updateUserInfo();
    screen.LevelChoose->SetActive(false);
    showBetWindow();
}

// The URL is empty by default, so an installation without one gets a message instead of a dead
// button.
void UIController::OpenCommunityLink() {
    if (ports.communityUrl.empty()) {
        showInfoBox("Community", "No community link has been set for this installation.");
    } else {
        utils::URLOpener::OpenURL(scene(), ports.communityUrl);
    }
}

void UIController::OnToggleDebug() {
    Flip(screen.DebugText->object());
}

void UIController::OnToggleCasino() {
    // The room is null until someone builds it; until then the switch does nothing.
    if (screen.Casino) Flip(*screen.Casino);
}

void UIController::CopyPlayerIdToClipBoard() {
    // Takes the text from the label, so the clipboard gets what is on the screen and not a fresh
    // answer from ports.servicePlayerId.
    CopyText2ClipBoard(screen.PlayerIdLabel->Text());
}

void UIController::CopyText2ClipBoard(const std::string& text) {
    scene().device().SetClipboard(text);
    log().Info("Copied to clipboard: {}", text);
}

}  // namespace vantor
