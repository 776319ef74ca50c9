#pragma once

#include <map>
#include <string>
#include <string_view>

namespace zev
{
class MessageInfo;

/// The domain of a registered message class: the name of its topic's source file without the
/// extension ("mail.cpp" gives "mail"), with a trailing "_data" dropped ("main_data.cpp" gives "main").
[[nodiscard]] std::string DomainOfFile(std::string_view sourceFile);

/// Serialized proto2 FileDescriptorSets made from the field tables, one per domain under its file
/// name ("proto/mail.pb"). Each file's package is its domain, so "mail.ZevMailReq" names a class of
/// "proto/mail.pb"; every record type that a domain's classes hold is in its package too, so that
/// each set loads on its own.
[[nodiscard]] std::map<std::string, std::string> DescriptorSetsFromTables();
} // namespace zev
