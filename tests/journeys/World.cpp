/*
 * Puts a server and any number of apps on one virtual clock, joined by in-memory links. What must
 * outlast a session, such as files and log, lives in Player, while Running holds what a launch
 * creates and a quit or kill destroys. Stopping or starting the server repoints the links of the
 * running players, and RunUntil advances the server's loop and theirs together.
 */
#include "journeys/World.h"

namespace vantor::test {

struct Player::Running {
    Running(World& world, Player& player)
        : loop(world.host.clock, player.log),
          link(loop, world.Server(), player.network),
          app({loop, world.host.clock, player.log, player.files, player.random}, player.device, speakers, link,
              player.settings),
          driver(app.scene, player.device,
                 [&world](const auto& condition, double limit) { return world.RunUntil(condition, limit); }) {}

    // The order matters: members are built from top to bottom, and the link needs the loop, the
    // app both of them and the speakers, the driver the app's scene. Destruction runs the other
    // way.
    SilentAudioOutput speakers;
    Loop loop;
    wire::MemoryLink link;
    App app;
    Driver driver;
};

Player::Player(World& world, std::uint64_t seed) : random(seed), world_(world) {
    device.application.isDevelopmentBuild = true;
}

Player::~Player() = default;

void Player::Launch() {
    running_ = std::make_unique<Running>(world_, *this);
    running_->loop.Tick();
}

void Player::Quit() {
    app().scene.AnnounceQuit();
    // The scene may hold the exit, but only for the grace period; then the app is destroyed
    // anyway.
    world_.RunUntil([this] { return !app().scene.IsExitHeld(); }, Scene::kExitGraceSeconds);
    running_.reset();
}

void Player::Kill() {
    link().Cut();
    link().conditions().offline = true;
    // Destroying the app may still write files, so their contents are put back afterwards.
    const auto onDisk = files.contents;
    running_.reset();
    files.contents = onDisk;
}

void Player::Restart() {
    Quit();
    Launch();
}

Driver* Player::operator->() const {
    return &running_->driver;
}

App& Player::app() const {
    return running_->app;
}

wire::MemoryLink& Player::link() const {
    return running_->link;
}

World::World(std::uint64_t seed, server::ServerOptions options) : host(seed), options_(std::move(options)) {
    options_.databasePath = folder_.Path() + "/services.db";
    StartServer();
}

World::~World() = default;

Player& World::AddDevice() {
    // A list never moves its elements, so references handed out earlier stay valid.
    return players_.emplace_back(*this, host.random.Next());
}

Player& World::AddPlayer() {
    Player& player = AddDevice();
    player.Launch();
    return player;
}

void World::StopServer() {
    for (const Player& player : players_) {
        // Detached before the server is destroyed, so that no link keeps a pointer to it.
        if (player.IsRunning()) player.link().SetServer(nullptr);
    }
    server_.reset();
}

void World::StartServer() {
    server_ = std::make_unique<server::Server>(host.runtime, options_);
    for (const Player& player : players_) {
        if (player.IsRunning()) player.link().SetServer(server_.get());
    }
}

bool World::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    // Collected once per call, so `condition` must not launch, quit or kill a player.
    std::vector<Loop*> loops{&host.loop};
    for (const Player& player : players_) {
        if (player.IsRunning()) loops.push_back(&player.app().runtime.loop);
    }
    return RunVirtuallyUntil(loops, host.clock, condition, limitSeconds);
}

void World::RunFor(double seconds) {
    RunUntil([] { return false; }, seconds);
}

}  // namespace vantor::test
