// Whole games in one process: the real server and any number of real Apps, each with its own loop and data folder,
// on one virtual clock. A journey plays them as vantor-drive does:
//
//     World world;
//     Player& anna = world.AddPlayer();
//     anna->Until("btnStartGame");
//     anna->Tap("btnStartGame");
#pragma once

#include <list>
#include <memory>

#include "app/App.h"
#include "engine/host/Driver.h"
#include "server/Server.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"
#include "wire/MemoryLink.h"

namespace vantor::test {

class World;

// One device. Its files and its log last over restarts of the game.
class Player {
public:
    Player(World& world, std::uint64_t seed);
    ~Player();

    void Launch();
    // As when the window is closed.
    void Quit();
    // As when the process is killed: no quit callback runs.
    void Kill();
    void Restart();
    bool IsRunning() const { return running_ != nullptr; }

    Driver* operator->() const;
    App& app() const;
    wire::MemoryLink& link() const;

    RecordingLog log;
    MemoryFiles files;
    Random random;
    HeadlessDevice device;
    AppSettings settings;
    // What the link starts with at the next launch.
    wire::MemoryLink::Conditions network;

private:
    struct Running;

    World& world_;
    std::unique_ptr<Running> running_;
};

class World {
public:
    explicit World(std::uint64_t seed = 1, server::ServerOptions options = {});
    ~World();

    // A device on which the game is not running yet.
    Player& AddDevice();
    Player& AddPlayer();

    // The server keeps its database over a restart.
    void StopServer();
    void StartServer();
    server::Server* Server() const { return server_.get(); }

    bool RunUntil(const std::function<bool()>& condition, double limitSeconds = Driver::kPatienceSeconds);
    void RunFor(double seconds);

    // The server's surroundings, and the clock that everyone shares.
    TestRuntime host;

private:
    TempFolder folder_;
    server::ServerOptions options_;
    std::unique_ptr<server::Server> server_;
    std::list<Player> players_;
};

}  // namespace vantor::test
