// Sets the process's umask for one test, and reads back the rights that files were given.
#pragma once

#include <fmt/format.h>
#include <sys/stat.h>

#include <string>

namespace vantor::test {

class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : old_(umask(mask)) {}
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;
    ~ScopedUmask() { umask(old_); }

private:
    mode_t old_;
};

// The permission bits of a file or folder in octal, as "600"; "missing" when there is none.
inline std::string RightsOf(const std::string& path) {
    struct stat status{};
    return stat(path.c_str(), &status) == 0 ? fmt::format("{:o}", status.st_mode & 07777) : "missing";
}

}  // namespace vantor::test
