// The window in which a level is chosen for the next game.
#include "match/resume/LevelChooseResumeIndicator.h"
#include "rules/Levels.h"
#include "shell/screens/Screens.h"

namespace vantor::screens {
namespace {

using namespace widgets;

// clang-format off

Piece LevelButton(UIController& ui, int level, const char* description) {
    // Used both as the heading and in the button's object name, so two levels with the same header
    // name would also share an object name.
    const std::string name = GetLevelHeaderName(level);
    // The "Saved game" mark is built hidden. A level without a computer rating shows "ELO 0". The
    // click handler keeps its own copy of the level, since the parameter is gone by the time of a
    // click.
    return ButtonOf({
        Column({
            Row({
                Heading(name).FontSize(26).OneLine(),
                Stack({Label("Saved game").FontSize(13).Bold().Tint(theme::InkColor).OneLine()})
                    .Named("statusLabel").Padding({8, 2}).Tint(theme::GoldColor).Radius(ui::kRound).Hidden(),
                Spacer(),
                Label("ELO " + std::to_string(LevelOrNormal(level).computerElo.value_or(0))).FontSize(15).Bold().OneLine(),
            }),
            Label(description).FontSize(theme::kCaptionSize),
        }).Gap(0).Grow(),
    }, [&ui, level] { ui.OnLevelChosen(level); })
        .Named("ButtonLevel_" + name).MinHeight(92).Landscape(Change().MinHeight(72))
        .With<SceneObject>([](SceneObject& button) {
            // Runs on the finished object, because the mark has to exist before it can be found.
            // The name must match the one given above, as the result is dereferenced unchecked.
            button.Add<LevelChooseButtonStatusLabel>(*button.Find("statusLabel"));
        });
}

}  // namespace

WindowOptions LevelChooser(UIController& ui) {
    // The descriptions are fixed text, while the name and rating are looked up by level. A change
    // to the number of cards, the hints or the time for a move has to be made here by hand.
    return {
        .title = "Choose a level",
        .body = {
            LevelButton(ui, kLevelLearn, "32 cards. You see the other hand and may leave at any time."),
            LevelButton(ui, kLevelNormal, "32 cards, with markers for trumps and points."),
            LevelButton(ui, kLevelHard, "All 52 cards, and a sharper opponent."),
            LevelButton(ui, kLevelExtreme, "52 cards, no hints, only the sevens marked, 7 seconds a move. A bad move loses the round."),
        },
    };
}

// clang-format on

}  // namespace vantor::screens
