// The data folder, on disk or in memory.
//
// Names are relative to the folder and use '/'; a name that would leave the folder is an error. Every operation
// reports failure by throwing FileError. What the folder holds is its player's alone: on disk, only the player may
// read the files and folders written into it.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Files {
public:
    virtual ~Files() = default;

    virtual bool Exists(const std::string& name) const = 0;
    // Nothing when the file does not exist.
    virtual std::optional<std::string> Read(const std::string& name) const = 0;
    // Replaces the file atomically: a crash or a full disk leaves the old content. Makes missing folders.
    void Write(const std::string& name, std::string_view content) { Replace(name, content); }
    // Adds all of `content` or, on failure, none of it.
    virtual void Append(const std::string& name, std::string_view content) = 0;
    // A missing file is no error.
    virtual void Remove(const std::string& name) = 0;
    // The names of the files directly in a folder ("" for the data folder itself), sorted.
    virtual std::vector<std::string> List(const std::string& folder) const = 0;
    // The full path, for messages.
    virtual std::string PathOf(const std::string& name) const = 0;

protected:
    virtual void Replace(const std::string& name, std::string_view content) = 0;
    static const std::string& Checked(const std::string& name);
};

// Keeps the content of a file that could not be used beside it, before anything replaces it: the name without its
// extension followed by ".unreadable-N.bak", with the first N not yet taken, so a later damage never replaces an
// earlier copy. Returns the copy's name.
std::string SetAside(Files& files, const std::string& name, std::string_view content);

class MemoryFiles final : public Files {
public:
    bool Exists(const std::string& name) const override;
    std::optional<std::string> Read(const std::string& name) const override;
    void Append(const std::string& name, std::string_view content) override;
    void Remove(const std::string& name) override;
    std::vector<std::string> List(const std::string& folder) const override;
    std::string PathOf(const std::string& name) const override;

    std::map<std::string, std::string> contents;
    bool failReads = false;
    bool failWrites = false;
    // Told of each write, append and removal before it happens; a test can end the program there.
    std::function<void(const std::string& name)> beforeChange;

private:
    void Replace(const std::string& name, std::string_view content) override;
    const std::string& Writable(const std::string& name) const;
};

}  // namespace vantor
