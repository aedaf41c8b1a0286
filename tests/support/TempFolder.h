// A fresh folder on disk that is removed with everything in it.
#pragma once

#include <string>

namespace vantor::test {

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace vantor::test
