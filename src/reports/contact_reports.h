#pragma once

#include "core/report_base.h"

namespace vekt {

/// The reports on contacts. What counts as recent is in the caller's filter.
class ContactReports : public ReportBase {
 public:
  void GetAllContacts(const Text& container, const Names& attributes, const Listener& listener);
  void GetMailEnabledContacts(const Text& container, const Names& attributes, const Listener& listener);
  void GetRecentlyModifiedContacts(const Text& filter, const Text& container, const Names& attributes,
                                   const Listener& listener);
  void GetRecentlyCreatedContacts(const Text& filter, const Text& container, const Names& attributes,
                                  const Listener& listener);
  void GetRecentlyDeletedContacts(const Text& filter, const Names& attributes, const Listener& listener);
};

}  // namespace vekt
