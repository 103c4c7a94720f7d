// A folder of this run alone, under the system's temporary directory
// ($TMPDIR, else /tmp): where a run keeps its files when the user's own
// folders cannot be had. Made with mode 0700 under a name nobody can guess;
// removed with everything in it when the object goes.
#pragma once
#include <filesystem>

class PrivateDirectory {
public:
    // Throws ProgramError when it cannot be made.
    PrivateDirectory();
    ~PrivateDirectory();
    PrivateDirectory(const PrivateDirectory&) = delete;
    PrivateDirectory& operator=(const PrivateDirectory&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};
