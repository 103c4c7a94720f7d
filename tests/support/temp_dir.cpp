// Temporary directories of the tests, fuzz targets and benchmarks.
#include "support/temp_dir.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

// Makes a uniquely named directory for one object and deletes the whole tree with it, while the
// work-file methods resolve their names against its work/ subdirectory, so m_root must be set
// before WorkDir() is used.
TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "gv-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("TempDir: cannot create " + pattern + ": " + std::strerror(errno));
    m_root = pattern;
    fs::create_directory(WorkDir());
}

TempDir::~TempDir() {
    std::error_code ignored;  // a leftover temporary directory is no reason to fail a test
    fs::remove_all(m_root, ignored);
}

void TempDir::WriteWorkFile(const std::string& name, const std::string& content) const {
    // Binary mode keeps the line ends of a fixture byte for byte. A failed open also leaves the
    // stream in error, so the one check after writing covers it.
    std::ofstream out(WorkDir() / name, std::ios::binary);
    out << content;
    if (!out) throw std::runtime_error("TempDir: cannot write " + name);
}

std::string TempDir::ReadWorkFile(const std::string& name) const {
    std::ifstream in(WorkDir() / name, std::ios::binary);
    if (!in) throw std::runtime_error("TempDir: no file " + name);
    std::ostringstream content;
    // An empty file gives an empty string; only one that cannot be opened throws.
    content << in.rdbuf();
    return content.str();
}

bool TempDir::WorkFileExists(const std::string& name) const { return fs::exists(WorkDir() / name); }
