// The program vantor-server, from the folder of the running program, as a child process.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace vantor::test {

class ServerProcess {
public:
    // Returns when the server has written its first line, or has ended.
    explicit ServerProcess(std::vector<std::string> arguments) {
        std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("vantor-server");
        std::vector<char*> argv{program.data()};
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);

        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0 || (id_ = ::fork()) < 0) throw std::runtime_error("Cannot start " + program);
        if (id_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::dup2(ends[1], STDOUT_FILENO);
            ::dup2(ends[1], STDERR_FILENO);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(ends[1]);
        output_ = ends[0];
        for (char c; ::read(output_, &c, 1) == 1 && c != '\n';) firstLine_ += c;
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess() {
        End(SIGKILL);
        ::close(output_);
    }

    pid_t Id() const { return id_; }
    const std::string& FirstLine() const { return firstLine_; }
    std::string Url() const {
        constexpr std::string_view kReady = "listening on ";
        if (!firstLine_.starts_with(kReady)) throw std::runtime_error("The server said: " + firstLine_);
        return firstLine_.substr(kReady.size());
    }

    // Sends the signal (0 for none) and waits. Gives the exit code, or -1 when a signal ended it.
    int End(int signal) {
        int status = 0;
        if (id_ <= 0) return -1;
        ::kill(id_, signal);
        ::waitpid(std::exchange(id_, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t id_ = 0;
    int output_ = -1;
    std::string firstLine_;
};

}  // namespace vantor::test
