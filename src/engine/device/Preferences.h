// Small counters and flags that last from run to run. Changes reach the file on Save() and at destruction.
#pragma once

#include <map>
#include <string>

namespace vantor {

class Files;
class Log;

class Preferences {
public:
    static constexpr const char* kFileName = "preferences.json";

    // A damaged file is a warning and counts as empty.
    Preferences(Files& files, Log& log);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    ~Preferences() { Save(); }

    bool HasKey(const std::string& key) const { return values_.contains(key); }
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    int GetInt(const std::string& key, int fallback = 0) const;
    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }
    void DeleteKey(const std::string& key) { changed_ |= values_.erase(key) > 0; }
    // A failure is a warning; the next call tries again.
    void Save();

private:
    Files& files_;
    Log& log_;
    std::map<std::string, std::string> values_;
    bool changed_ = false;
};

}  // namespace vantor
