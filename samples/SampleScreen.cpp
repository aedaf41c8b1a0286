/*
 * Lays out a title, a caption and three groups of pieces as a scene with a camera and a canvas,
 * and supplies labels whose text keeps itself current. A live label calls its text function again
 * on each LateUpdate, so the data behind it needs to report no changes, but must live as long as
 * the label.
 */
#include "samples/SampleScreen.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace vantor::QLearningExample {
namespace {

using namespace widgets;

class LabelUpdater final : public Component {
public:
    LabelUpdater(SceneObject& object, ui::Label& label, std::function<std::string()> text)
        : Component(object), label_(label), text_(std::move(text)) {}

private:
    void LateUpdate() override { label_.SetText(text_()); }

    ui::Label& label_;
    std::function<std::string()> text_;
};

}  // namespace

SceneObject& SampleScreen::Build(Scene& scene) const {
    SceneObject& camera = scene.AddObject("Camera");
    camera.Add<Camera>().background = theme::BackgroundColor.WithAlpha(1);

    // Build is const and Grow alters a piece, so the buttons are widened in a copy.
    Pieces buttonRow = buttons;
    for (Piece& button : buttonRow) button.Grow();
    const Piece controls = Panel({Heading(title), Caption(about), Column(figures), Row(buttonRow)});

    SceneObject& canvas = scene.AddObject("Canvas");
    canvas.Add<ui::Canvas>();
    Column({
               Stack(view).Size(Fill()),
               Piece(controls).Landscape(Change().Width(400)),
           })
        .Size(Fill())
        .Padding(theme::kPadding)
        .Landscape(Change().Horizontal())
        .Build(canvas);
    return camera;
}

Piece LiveLabel(std::string name, std::function<std::string()> text) {
    // The updater sits on the label's own object, which is reachable only once the label exists,
    // hence the callback.
    return Label().Named(std::move(name)).With<ui::Label>([text = std::move(text)](ui::Label& label) {
        label.object().Add<LabelUpdater>(label, text);
    });
}

Piece BrainFigures(const QLearning::OpenQLearningBrain& brain) {
    // Holds the brain by reference, so each call reads its present sizes.
    const auto text = [&brain] {
        return fmt::format("States {}, experiences {}, epsilon {:.2f}", brain.Open_QBrain_Container().size(),
                           brain.Open_QBrain_Replay_Buffer().size(), brain.epsilon);
    };
    return LiveLabel("BrainFigures", text).FontSize(theme::kCaptionSize).Tint(theme::MutedTextColor);
}

}  // namespace vantor::QLearningExample
