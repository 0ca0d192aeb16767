// The reports on recently deleted objects, which differ only in their class and their log lines.
#pragma once

#include "core/java/listener.h"
#include "core/session.h"

namespace vekt {

struct DeletedReport {
  PlainFormat start;
  PlainFormat end;
  TextView objectClass;
  LogLevel pathLevel = kDetail;
};

/// Runs GetDeletedMembers on the domain's Deleted Objects container, and reports a failure to open that.
void RunDeletedReport(const Session& session, const DeletedReport& report, TextView filter, const Names& attributes,
                      const Listener& listener);

}  // namespace vekt
