#pragma once

#include <gmock/gmock.h>

#include "platform/files/data_folder.h"
#include "platform/files/zip_archive.h"
#include "platform/time/clock.h"
#include "support/platform/captured_log.h"
#include "support/platform/temp_folder.h"

namespace Testing {

/// The base of every fixture: an empty data folder (and so empty preferences), a manual clock that stands at
/// 2026-03-01 10:00, and a log that fails the test on a warning or error it was not told about.
class PlatformTest : public testing::Test {
protected:
    PlatformTest();
    ~PlatformTest() override;

    void ExpectWarning(std::string_view text) { m_Log.Expect(Platform::LogKind::Warning, text); }
    void ExpectError(std::string_view text) { m_Log.Expect(Platform::LogKind::Error, text); }
    void ExpectException(std::string_view text) { m_Log.Expect(Platform::LogKind::Exception, text); }

    /// Puts a package of these files in place of the built one. Their names are relative to "assets/". Call it
    /// before anything opens the package.
    void UsePackage(std::vector<Platform::ZipEntry> assets);

    /// A path for the test's own files, outside the data folder.
    std::filesystem::path TempPath(std::string_view name) const { return m_Temp.path() / name; }

    CapturedLog m_Log;
    Platform::ManualClock m_Clock;

private:
    TempFolder m_Temp;
    Platform::DataFolder m_DataFolder;
};

}  // namespace Testing
