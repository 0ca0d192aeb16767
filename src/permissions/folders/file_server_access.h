// How the reports reach a file server and read what it protects.
#pragma once

#include <optional>

#include "base/security_descriptor.h"
#include "core/impersonation.h"

namespace vekt {

/// With a path or search pattern, and the code.
inline constexpr TextNumberFormat kInvalidHandleLine = "Invalid File Handle for path %ws ,Error Code: %x\n";
inline constexpr TextFormat kHiddenFolderLine = "Hidden folder detected :: %ws\n";
inline constexpr TextFormat kDirectoryPathLine = "Directory path is %ws\n";
inline constexpr NumberFormat kSecurityErrorLine = "GetNamedSecurityInfo Error,code: %x";
inline constexpr NumberFormat kAceCountLine = "ACE Count:%d";

/// As the session's user, under the flat name of the session's domain. With a level, the outcome is logged.
[[nodiscard]] Result<Impersonation> ImpersonateInFlatDomain(const Session& session,
                                                            std::optional<LogLevel> outcomeLevel = std::nullopt);

/// What a DACL belongs to.
enum class Securable { FileOrFolder, Share };

inline TextView PermissionTypeOf(Securable kind) { return kind == Securable::Share ? u"share" : u"folder"; }

/// Around the reading of one DACL. The start line takes the path.
struct DaclReadLines {
  TextFormat start;
  PlainFormat end;
};
DaclReadLines ReadLinesOf(Securable kind);

/// A descriptor that has a DACL. One without any has no entries to report, and fails with the code 0.
Result<SecurityDescriptor> ReadDacl(Securable kind, TextView path, SecurityParts furtherParts = 0);
/// Reads it under `logon` and hands it to `use`. A failure of the logon or of the read is only logged.
void UseDacl(const Result<Impersonation>& logon, Securable kind, TextView path, SecurityParts furtherParts,
             FunctionRef<void(const SecurityDescriptor&)> use);

/// A hidden folder is logged. One whose attributes cannot be read is not hidden.
bool DetectHiddenFolder(const Text& path);

/// Whether it is a plain allow or deny entry. Any other is logged.
bool IsReportable(const Ace& ace);
/// Visits those entries, between a start and an end line of this level.
void ForEachReportable(const Acl& dacl, LogLevel level, FunctionRef<void(const Ace&)> visit);

}  // namespace vekt
