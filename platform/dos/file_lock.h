// An advisory lock that the running copies of the programs take on a lock
// file while they read, merge and replace the files it stands beside: one
// copy at a time, the others wait. The lock file is made when missing and
// left in place (removing it could let two copies hold two locks at once).
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/dos/file_open.h"

class FileLock {
public:
    // Waits until the lock is this copy's. A lock file that cannot be opened
    // or is not a regular file throws ProgramError naming `forName`, the file
    // the lock guards.
    FileLock(const std::filesystem::path& lockFile, std::string_view forName);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    OpenFile m_file;  // closing it releases the lock
};

// The lock file of the files the copies keep in a working directory
// (settings, locations, the twilight choice, the window's placement).
std::filesystem::path KeptFilesLock(const std::filesystem::path& workDir);
