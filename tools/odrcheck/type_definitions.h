#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace zev::odrcheck
{
/// One class, struct, union or enum definition found in a source text.
struct TypeDefinition
{
    std::string name; ///< namespace- and class-qualified, "zev::ResourcePack::Impl"
    int32_t line = 0; ///< 1-based line of its class key
};

/// The type definitions that two translation units could both see under one name: those at namespace
/// or class scope, outside anonymous namespaces and function bodies. Forward declarations are not
/// definitions. A light scan of the tokens, not a compiler: comments, string and character literals
/// and preprocessor lines are skipped, and braces are assumed balanced per file.
[[nodiscard]] std::vector<TypeDefinition> FindTypeDefinitions(std::string_view source);

/// One name defined in more than one file, each place as "file:line".
struct Duplicate
{
    std::string name;
    std::vector<std::string> places;
};

/// Every C++ source and header under the roots (sorted, so the report is stable), scanned for types
/// defined under the same name in two different files. Places are shown relative to each root's parent
/// ("src/core/text.h:12").
[[nodiscard]] std::vector<Duplicate> FindDuplicates(const std::vector<std::filesystem::path>& roots,
                                                    std::string* error = nullptr);

/// The check as the test command runs it: 0 when no name is defined twice, 1 (each duplicate named with
/// both places) when one is, 2 when a root cannot be read.
[[nodiscard]] int RunCheck(const std::vector<std::filesystem::path>& roots, std::ostream& out);
} // namespace zev::odrcheck
