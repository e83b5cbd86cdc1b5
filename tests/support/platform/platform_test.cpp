/*
 * Gives each test its own data folder inside a temporary one, quietens the console and can swap in
 * a package built from given files.
 */
#include "support/platform/platform_test.h"

#include <cstdlib>

#include "platform/files/file.h"
#include "platform/files/package.h"
#include "platform/net/http_client.h"
#include "platform/preferences.h"

namespace Testing {

PlatformTest::PlatformTest() : m_DataFolder(m_Temp.path() / "data") {
    // Whatever matters is reported as a failure. Set TALLOWIN_TEST_LOG to read the whole log.
    if (!std::getenv("TALLOWIN_TEST_LOG")) Platform::Console::SetEchoLevel(Platform::LogKind::Warning);
}

PlatformTest::~PlatformTest() {
    // The destructor's body runs before the members go, so the log and the data folder still exist
    // while requests are cancelled.
    Platform::HttpClient::S().CancelAll();
    Platform::Preferences::Unload();
}

void PlatformTest::UsePackage(std::vector<Platform::ZipEntry> assets) {
    // The list is a copy, so the caller's names stay without the prefix.
    for (Platform::ZipEntry& asset : assets) asset.name.insert(0, Platform::Package::kAssetsFolder);
    const std::filesystem::path path = TempPath(Platform::Package::kFileName);
    Platform::ReplaceFile(path, Platform::BuildZip(assets));
    Platform::Package::SetPath(path);
}

}  // namespace Testing
