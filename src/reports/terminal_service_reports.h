#pragma once

#include "core/report_base.h"

namespace vekt {

/// The reports on users' terminal-services settings, which are asked of the chosen controller user by user.
class TerminalServiceReports : public ReportBase {
 public:
  void GetUsersTerminalServiceReports(const Text& container, const Names& attributes, const Listener& listener);
  void GetUsersWithTerminalServerAccess(const Text& container, const Names& attributes, const Listener& listener);

 private:
  /// RunReport, with `search` run as the session's account. A failed logon is reported, and nothing is searched.
  void RunImpersonated(const ReportLines& lines, TextView container,
                       FunctionRef<void(const DirectoryEntry&)> search) const;
};

}  // namespace vekt
