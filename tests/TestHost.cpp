/*
 * Gives each TempDir a unique folder below the system's temporary folder, and deletes that folder
 * with its contents when the TempDir ends.
 */
#include "TestHost.h"

#include <cstdlib>
#include <stdexcept>

namespace ks::test {

TempDir::TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "kicksight-test-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    // Owner rights are added back first, so that a folder a test made unreadable still goes;
    // errors are ignored.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

}  // namespace ks::test
