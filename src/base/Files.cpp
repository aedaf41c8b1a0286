/*
 * Checks names for data folders, sets unusable content aside under a free name, and keeps a
 * folder's files in a map instead of on disk. Changes to that map pass through Writable, which
 * calls the hook, then throws if writes are set to fail, and last checks the name.
 */
#include "base/Files.h"

#include <fmt/format.h>

#include "base/Text.h"

namespace vantor {

const std::string& Files::Checked(const std::string& name) {
    // The added slashes let one search find ".." as a whole part at either end too: "a/.." becomes
    // "/a/../", while "a..b" passes. A zero byte would cut the name short in system calls.
    if (name.starts_with('/') || Contains("/" + name + "/", "/../") || name.find('\0') != std::string::npos) {
        throw FileError("'" + name + "' is not a name inside the data folder.");
    }
    return name;
}

std::string SetAside(Files& files, const std::string& name, std::string_view content) {
    const std::size_t folder = name.rfind('/') + 1;  // 0 without a folder
    const std::size_t extension = name.rfind('.');
    // A dot in a folder's name or at the start of the file's name begins no extension: "a.b/save"
    // and "a/.save" both stay whole.
    const std::string stem = extension != std::string::npos && extension > folder ? name.substr(0, extension) : name;
    std::string copy;
    int number = 0;
    do {
        copy = fmt::format("{}.unreadable-{}.bak", stem, ++number);
    } while (files.Exists(copy));
    files.Write(copy, content);
    return copy;
}

bool MemoryFiles::Exists(const std::string& name) const {
    return contents.contains(Checked(name));
}

std::optional<std::string> MemoryFiles::Read(const std::string& name) const {
    if (!Exists(name)) return std::nullopt;
    if (failReads) throw FileError("Cannot read " + PathOf(name) + ": Input/output error");
    return contents.at(name);
}

void MemoryFiles::Replace(const std::string& name, std::string_view content) {
    contents[Writable(name)] = content;
}

void MemoryFiles::Append(const std::string& name, std::string_view content) {
    contents[Writable(name)] += content;
}

void MemoryFiles::Remove(const std::string& name) {
    contents.erase(Writable(name));
}

std::vector<std::string> MemoryFiles::List(const std::string& folder) const {
    const std::string prefix = Checked(folder).empty() ? "" : folder + "/";
    std::vector<std::string> names;
    for (const auto& [name, content] : contents) {
        // A further '/' means a file in a subfolder: for the folder "a", "a/b" is listed as "b"
        // and "a/b/c" is left out. The map's order keeps the result sorted.
        if (name.starts_with(prefix) && name.find('/', prefix.size()) == std::string::npos) {
            names.push_back(name.substr(prefix.size()));
        }
    }
    return names;
}

std::string MemoryFiles::PathOf(const std::string& name) const {
    return "/memory/" + name;
}

const std::string& MemoryFiles::Writable(const std::string& name) const {
    if (beforeChange) beforeChange(name);
    if (failWrites) throw FileError("Cannot write " + PathOf(name) + ": No space left on device");
    return Checked(name);
}

}  // namespace vantor
