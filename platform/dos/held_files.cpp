// The files written in place that a file system holds in memory between the
// program's waits: for each, the bytes last written, the bytes its file
// holds, and its directory entry as last seen.
#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <utility>

#include "platform/dos/file_open.h"
#include "platform/dos/files.h"
#include "platform/dos/upper_case.h"

namespace {

struct HeldFile {
    std::string name;  // as the program spells it, which is also the file's own name
    std::filesystem::path path;
    // The bytes last written and those in the file: one object while they agree.
    std::shared_ptr<const std::vector<uint8_t>> bytes, inFile;
    struct stat entry {};  // the file's status after it was last written or looked at
    bool checked = true;   // false from a wait until the entry is looked at again
};

bool SameTime(const struct timespec& a, const struct timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// The same file, not written, moved or changed in any way since.
bool SameEntry(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_mode == b.st_mode && a.st_nlink == b.st_nlink &&
           a.st_uid == b.st_uid && a.st_gid == b.st_gid && a.st_size == b.st_size && SameTime(a.st_mtim, b.st_mtim) &&
           SameTime(a.st_ctim, b.st_ctim);
}

void WriteToFile(HeldFile& held) {
    if (held.bytes == held.inFile) return;
    held.entry = WriteInPlace(held.path, *held.bytes, held.name);
    held.inFile = held.bytes;
}

}  // namespace

// By upper-case name: a name is held in one spelling at most.
class FileSystem::HeldFiles {
public:
    std::map<std::string, HeldFile> files;
    // Directory names as listed since the last wait, by the directory's path.
    std::map<std::filesystem::path, std::vector<std::string>> listings;

    // The held file of this name, looked at first if a wait came since; null
    // when none is held or its file was changed from outside (then forgotten).
    // A file held under another spelling is written and forgotten, so that
    // the usual case-blind lookup finds it as it should be.
    HeldFile* Find(std::string_view name) {
        const auto it = files.find(UpperCase(name));
        if (it == files.end()) return nullptr;
        HeldFile& held = it->second;
        if (held.name != name) {
            WriteToFile(held);
            files.erase(it);
            return nullptr;
        }
        if (!held.checked) {
            struct stat now {};
            if (::lstat(held.path.c_str(), &now) != 0 || !SameEntry(now, held.entry)) {
                files.erase(it);
                return nullptr;
            }
            held.checked = true;
        }
        return &held;
    }
};

void FileSystem::HoldInPlaceWrites() {
    if (!m_held) m_held = std::make_shared<HeldFiles>();
}

void FileSystem::WriteHeldFiles() const {
    if (!m_held) return;
    m_held->listings.clear();  // from now on others may change the directories
    for (auto& [upper, held] : m_held->files) {
        WriteToFile(held);
        held.checked = false;
    }
}

void FileSystem::ForgetHeld(std::string_view fileName) const {
    if (!m_held) return;
    m_held->listings.erase(m_workDir);
    const auto it = m_held->files.find(UpperCase(fileName));
    if (it != m_held->files.end() && it->second.name == fileName) m_held->files.erase(it);
}

const std::vector<std::string>& FileSystem::ListingHeld(const std::filesystem::path& dir) const {
    const auto it = m_held->listings.find(dir);
    if (it != m_held->listings.end()) return it->second;
    return m_held->listings[dir] = NamesIn(dir);
}

void FileSystem::NoteEntry(const std::string& name) const {
    if (!m_held) return;
    const auto it = m_held->listings.find(m_workDir);
    if (it == m_held->listings.end()) return;
    if (std::find(it->second.begin(), it->second.end(), name) == it->second.end()) it->second.push_back(name);
}

std::shared_ptr<const std::vector<uint8_t>> FileSystem::HeldBytes(std::string_view name) const {
    const HeldFile* held = m_held ? m_held->Find(name) : nullptr;
    return held ? held->bytes : nullptr;
}

bool FileSystem::WriteHeld(std::string_view name, std::vector<uint8_t>& bytes) const {
    HeldFile* held = m_held ? m_held->Find(name) : nullptr;
    if (!held) return false;
    if (bytes == *held->inFile) held->bytes = held->inFile;
    else if (bytes != *held->bytes) held->bytes = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    return true;
}

void FileSystem::Hold(std::string_view name, const std::filesystem::path& path, std::vector<uint8_t> bytes,
                      const struct stat& entry) const {
    if (!m_held) return;
    auto shared = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    m_held->files[UpperCase(name)] = HeldFile{std::string(name), path, shared, shared, entry, true};
}
