#pragma once

#include "core/report_base.h"

namespace vekt {

/// The reports on organizational units. They search the whole subtree, whatever the listener says of child OUs.
class OUReports : public ReportBase {
 public:
  void GetAllOUs(const Text& container, const Names& attributes, const Listener& listener);
  void GetGPOLinkedOUs(const Text& container, const Names& attributes, const Listener& listener);
  void GetGPOBlockedInheritanceOUs(const Text& container, const Names& attributes, const Listener& listener);
  void GetRecentlyCreatedOUs(const Text& container, const Names& attributes, const Listener& listener,
                             const Text& filter);
  void GetRecentlyModifiedOUs(const Text& container, const Names& attributes, const Listener& listener,
                              const Text& filter);

  /// These three look at each OU's children, and list none unless `distinguishedName` is requested.
  void GetEmptyOUs(const Text& container, const Names& attributes, const Listener& listener);
  void GetUserObjectsOU(const Text& container, const Names& attributes, const Listener& listener);
  void GetComputerObjectsOU(const Text& container, const Names& attributes, const Listener& listener);

  /// The domain's OUs, containers and builtin domains. A failure is only logged.
  ArrayList GetOUs();

 private:
  struct Report;
  void RunOUReport(const Report& report, const Text& container, const Names& attributes, const Listener& listener);
  void GetObjectsOU(const Text& container, TextView otherChildren, const Names& attributes, const Listener& listener);
};

}  // namespace vekt
