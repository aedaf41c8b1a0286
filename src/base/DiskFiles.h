// A data folder on disk.
#pragma once

#include "base/Files.h"

namespace vantor {

// Any file by its full path; nothing when it does not exist. Throws FileError when it cannot be read.
std::optional<std::string> ReadFileAt(const std::string& path);
// Replaces any file by its full path, atomically: a crash or a full disk leaves the old content. Only the user may
// read or write the new file. Throws FileError.
void WriteFileAt(const std::string& path, std::string_view content);

// A program's folder among the user's data (XDG). Throws FileError when the user has no home folder.
std::string DefaultDataDir(const std::string& program);

class DiskFiles final : public Files {
public:
    // Makes the folder if need be and holds it for this process. Throws FileError when it cannot be written to or
    // another process holds it.
    explicit DiskFiles(const std::string& folder);
    DiskFiles(const DiskFiles&) = delete;
    DiskFiles& operator=(const DiskFiles&) = delete;
    ~DiskFiles() override;

    bool Exists(const std::string& name) const override;
    std::optional<std::string> Read(const std::string& name) const override;
    void Append(const std::string& name, std::string_view content) override;
    void Remove(const std::string& name) override;
    std::vector<std::string> List(const std::string& folder) const override;
    std::string PathOf(const std::string& name) const override;

private:
    void Replace(const std::string& name, std::string_view content) override;

    std::string root_;
    int lock_ = -1;
};

}  // namespace vantor
