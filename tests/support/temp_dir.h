// A fresh directory under the system's temporary directory, with an empty
// work/ subdirectory; removed with everything in it on destruction. Used by
// the tests, the fuzz targets and the benchmarks.
#pragma once
#include <filesystem>
#include <string>

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Root() const { return m_root; }
    std::filesystem::path WorkDir() const { return m_root / "work"; }
    // Writes a file into work/ (a settings or locations fixture, say).
    void WriteWorkFile(const std::string& name, const std::string& content) const;
    // The whole content of a file under work/; throws when it is missing.
    std::string ReadWorkFile(const std::string& name) const;
    bool WorkFileExists(const std::string& name) const;

private:
    std::filesystem::path m_root;
};
