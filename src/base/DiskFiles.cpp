/*
 * Keeps files in one folder through POSIX calls, which give control over modes, locks and
 * flushing. The constructor makes the folder and locks it, and the lock lasts until the destructor
 * closes its descriptor. Member functions turn a relative name into a full path with PathOf, which
 * refuses names that lead outside, and writing makes missing folders before it opens the file.
 * Failed reads, writes and deletions are thrown as FileError with the system's reason.
 */
#include "base/DiskFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

namespace vantor {
namespace {

namespace fs = std::filesystem;

// The files and folders written here are the user's alone, whatever the umask: the umask may only take rights away,
// so every one of them is given its mode once more after it is made.
constexpr mode_t kOwnerOnly = 0600;
// A folder needs the execute bit as well, or nothing inside it could be opened.
constexpr mode_t kOwnerOnlyFolder = 0700;

// By default errno is taken at the call, so a caller that makes another system call first must
// save it and pass it in.
[[noreturn]] void Fail(const std::string& action, const std::string& path, int error = errno) {
    throw FileError("Cannot " + action + " " + path + ": " + std::generic_category().message(error));
}

// Owns one file descriptor and closes it on every way out, exceptions included. A copy would close
// the same number twice.
class Descriptor {
public:
    // O_CLOEXEC keeps the descriptor out of programs started later; one that inherited the
    // folder's descriptor would keep its lock alive. The mode counts only with O_CREAT.
    Descriptor(const std::string& path, int flags) : fd_(open(path.c_str(), flags | O_CLOEXEC, kOwnerOnly)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) close(fd_);
    }

    bool IsOpen() const { return fd_ >= 0; }
    int Get() const { return fd_; }
    int Release() { return std::exchange(fd_, -1); }

    bool WriteAll(std::string_view content) const {
        while (!content.empty()) {
            const ssize_t written = write(fd_, content.data(), content.size());
            // A write may take only part of the content, and the loop goes on with the rest. An
            // interrupted one returns -1, which the max below turns into 0 bytes done.
            if (written < 0 && errno != EINTR) return false;
            content.remove_prefix(std::max<ssize_t>(written, 0));
        }
        return true;
    }

private:
    int fd_;
};

// Makes the missing folders of a path; folders that exist are left as they are.
void MakeFolder(const fs::path& folder) {
    std::error_code error;
    // The empty path ends the recursion for relative paths: "a/b" leads to "a", and that to "".
    if (folder.empty() || fs::is_directory(folder, error)) return;
    MakeFolder(folder.parent_path());
    if (mkdir(folder.c_str(), kOwnerOnlyFolder) == 0) {
        chmod(folder.c_str(), kOwnerOnlyFolder);
        return;
    }
    const int failure = errno;
    // Someone else may have made the folder since the check above. That is fine as long as it is a
    // folder and not a file.
    if (failure != EEXIST) Fail("make the folder", folder, failure);
    if (!fs::is_directory(folder, error)) Fail("make the folder", folder, ENOTDIR);
}

}  // namespace

std::string DefaultDataDir(const std::string& program) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG rules call a relative path invalid, so one is passed over as if it were not set.
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/" + program;
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return std::string(home) + "/.local/share/" + program;
    throw FileError("There is no home folder; name a data folder with --data-dir.");
}

std::optional<std::string> ReadFileAt(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen() && errno == ENOENT) return std::nullopt;
    if (!file.IsOpen()) Fail("read", path);

    std::string content;
    char buffer[16384];
    // A count of 0 is the end of the file. An interrupted read adds nothing and is tried again.
    while (const ssize_t count = read(file.Get(), buffer, sizeof buffer)) {
        if (count < 0 && errno != EINTR) Fail("read", path);
        content.append(buffer, std::max<ssize_t>(count, 0));
    }
    return content;
}

void WriteFileAt(const std::string& path, std::string_view content) {
    const std::string draft = path + ".new";
    // A draft left by a run that was cut short would make O_EXCL fail.
    unlink(draft.c_str());

    // The content is on the disk before it takes the name, so not even a power cut can leave half a file.
    const Descriptor file(draft, O_WRONLY | O_CREAT | O_EXCL);
    // Each step runs only if those before it succeeded. The mode is set before any content goes
    // in, and the rename comes last, so a failed step leaves the old file in place.
    if (!file.IsOpen() || fchmod(file.Get(), kOwnerOnly) != 0 || !file.WriteAll(content) ||
        fdatasync(file.Get()) != 0 || rename(draft.c_str(), path.c_str()) != 0) {
        const int error = errno;
        unlink(draft.c_str());
        Fail("write", path, error);
    }
}

DiskFiles::DiskFiles(const std::string& folder) {
    MakeFolder(folder);
    // An absolute path keeps working if the process changes its working directory.
    root_ = fs::absolute(folder);
    if (access(root_.c_str(), R_OK | W_OK | X_OK) != 0) Fail("use the data folder", root_);

    Descriptor lock(root_, O_RDONLY | O_DIRECTORY);
    if (!lock.IsOpen()) Fail("use the data folder", root_);
    // Only a lock held elsewhere stops the start; after any other flock failure the folder is used
    // without a lock.
    if (flock(lock.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw FileError("The data folder " + root_ + " is in use by another running copy.");
    }
    lock_ = lock.Release();
}

DiskFiles::~DiskFiles() {
    close(lock_);
}

bool DiskFiles::Exists(const std::string& name) const {
    return access(PathOf(name).c_str(), F_OK) == 0;
}

std::optional<std::string> DiskFiles::Read(const std::string& name) const {
    return ReadFileAt(PathOf(name));
}

void DiskFiles::Replace(const std::string& name, std::string_view content) {
    const std::string path = PathOf(name);
    MakeFolder(fs::path(path).parent_path());
    WriteFileAt(path, content);
}

void DiskFiles::Append(const std::string& name, std::string_view content) {
    const std::string path = PathOf(name);
    MakeFolder(fs::path(path).parent_path());
    const Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND);
    if (!file.IsOpen()) Fail("write", path);
    // Also narrows a file that an older version left readable by others; failing that is no reason to lose a line.
    fchmod(file.Get(), kOwnerOnly);

    // Kept so that a write that stops partway, as on a full disk, can be cut off again.
    const off_t oldSize = lseek(file.Get(), 0, SEEK_END);
    if (file.WriteAll(content)) return;
    const int error = errno;
    Fail(ftruncate(file.Get(), oldSize) == 0 ? "write" : "write or restore", path, error);
}

void DiskFiles::Remove(const std::string& name) {
    const std::string path = PathOf(name);
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("delete", path);
}

std::vector<std::string> DiskFiles::List(const std::string& folder) const {
    std::vector<std::string> names;
    std::error_code error;
    // With an error code, a folder that is missing or cannot be opened gives an empty range
    // instead of an exception.
    for (const auto& entry : fs::directory_iterator(PathOf(folder), error)) {
        if (entry.is_regular_file(error)) names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

std::string DiskFiles::PathOf(const std::string& name) const {
    // Joining an absolute name would discard root_ altogether, so the check has to come first.
    return fs::path(root_) / Checked(name);
}

}  // namespace vantor
