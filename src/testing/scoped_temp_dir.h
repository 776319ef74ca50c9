#pragma once

#include <filesystem>
#include <string_view>

namespace zev
{
/// A fresh, uniquely named directory under the system's temporary folder, removed with everything
/// in it when this ends. Unique names keep tests that run at the same time (several ctest jobs,
/// several checkouts on one machine) out of each other's files.
class ScopedTempDir final
{
public:
    explicit ScopedTempDir(std::string_view prefix = "zev-test");
    ~ScopedTempDir();
    ScopedTempDir(const ScopedTempDir&) = delete;
    ScopedTempDir& operator=(const ScopedTempDir&) = delete;

    /// Empty when the directory could not be made (logged).
    [[nodiscard]] const std::filesystem::path& path() const { return dir; }

private:
    std::filesystem::path dir;
};
} // namespace zev
