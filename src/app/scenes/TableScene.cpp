/*
 * Builds the screen watcher, the camera, the room and the card table under one World object, and
 * later joins the camera to the match. The join is a function of its own because the match needs
 * the dealer from here before it can exist.
 */
#include "app/scenes/TableScene.h"

#include "app/App.h"
#include "match/GameController.h"
#include "shell/camera/CameraController.h"
#include "shell/camera/TableCamera.h"
#include "shell/screen/ScreenWatcher.h"
#include "table/BuildTable.h"
#include "table/room/Tavern.h"

namespace vantor {

void BuildTableScene(App& app) {
    Channels& channels = app.channels;
    GameScene& game = app.game;
    SceneObject& world = app.scene.AddObject("World");
    game.screenWatcher = &world.Add<ScreenWatcher>(ScreenWatcher::Channels{
        .ScreenOrientationChangeEvent = channels.ScreenOrientationChangeEvent,
        .ScreenResolutionChangeEvent = channels.ScreenResolutionChangeEvent,
        .InputOrientationChangeEvent = channels.InputOrientationChangeEvent,
    });
    // The camera takes the watcher, so game.screenWatcher must be set first.
    game.camera = &BuildTableCamera(world, *game.screenWatcher);
    const Tavern tavern = BuildTavern(world);
    // Casino refers to an object in the scene, so the pointer outlives the local Tavern.
    game.casino = &tavern.Casino;
    // The table side is built around the hearth that the tavern has just made.
    game.tableSide = BuildTableSide(world, tavern.hearth);
    game.dealer = &BuildTable(world, channels.cardClickedEvent);
}

void ConnectCameraToMatch(App& app) {
    CameraController& camera = *app.game.camera;
    GameController& match = *app.game.gameController;
    // Lets the match read zoom level and field of view together, as one state of the camera.
    match.ports.cameraZoom = [&camera] {
        return CameraZoom{camera.CurrentZoomLevelValue(), camera.CurrentFieldOfView()};
    };
    match.ports.secondsUntilTableInView = [&camera] { return camera.SecondsUntilSettled(); };
    // Restoring and saving are the two halves of one path: a resumed round gives its field of view
    // back to the camera.
    match.LocalRestoredRoundContinued
        .Connect([&camera](float fieldOfView) { camera.OnLocalRestoredRoundContinued(fieldOfView); })
        .Release();
    // The other half: each zoom change makes the match save its state, so a resumed game can
    // return to that view.
    camera.ZoomLevelChanged.Connect([&match] { match.SaveLocalGameStateAfterZoomChanged(); }).Release();
}

}  // namespace vantor
