#pragma once

#include "testing/scoped_temp_dir.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zev
{
/// Points the application folders at a fresh temporary directory while it lives, then closes the
/// preferences store, restores the default folders and removes the directory. For tests and
/// benchmarks that must not touch the user's data. While it lives ZEV_DATA_ROOT is unset, so that a run of the
/// program inside the test takes this directory as the test gave it, not the data root of the test's
/// environment. Main thread only.
class ScopedDataRoot final
{
public:
    explicit ScopedDataRoot(std::string_view prefix = "zev-data");
    ~ScopedDataRoot();
    ScopedDataRoot(const ScopedDataRoot&) = delete;
    ScopedDataRoot& operator=(const ScopedDataRoot&) = delete;

    /// The directory holding packaged/, streaming/, persistent/ and temporary/ (all created).
    [[nodiscard]] const std::filesystem::path& Root() const { return dir.path(); }

private:
    ScopedTempDir dir; // first in, last out: the folders are reset before it goes
    std::optional<std::string> environmentRoot; // ZEV_DATA_ROOT as it was; empty: it was unset
};
} // namespace zev
