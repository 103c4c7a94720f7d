// A fresh empty directory for one test, removed with everything in it at the end.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // Writes a file of that name with exactly these bytes.
    void Write(std::string_view name, std::string_view content) const;
    // The whole content of a file of that name.
    std::string Read(std::string_view name) const;

private:
    std::filesystem::path m_path;
};
