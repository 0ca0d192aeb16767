#pragma once

#include "core/report_base.h"

namespace vekt {

/// The reports on computers. What counts as active or recent is in the caller's filter.
class ComputerReports : public ReportBase {
 public:
  // Selected by a filter alone: computer_filter_reports.cpp. A `controller` is searched in place of the chosen one.
  void GetAllComputers(const Text& container, const Text& controller, const Names& attributes,
                       const Listener& listener);
  /// Every computer: Java finds the duplicates.
  void GetComputersOfDuplicateAttributes(const Text& container, const Names& attributes, const Listener& listener);
  void GetActiveComputers(const Text& container, const Text& controller, const Text& filter, const Names& attributes,
                          const Listener& listener);
  void GetInActiveObjects(const Text& container, const Text& controller, const Text& filter, const Names& attributes,
                          const Listener& listener);
  void GetInActiveComputers(const Text& container, const Text& filter, const Names& attributes,
                            const Listener& listener);
  void GetManagedComputers(const Text& container, const Names& attributes, const Listener& listener);
  void GetUnManagedComputers(const Text& container, const Names& attributes, const Listener& listener);
  void GetRecentlyModifiedComputers(const Text& container, const Names& attributes, const Listener& listener,
                                    const Text& filter);
  void GetRecentlyCreatedComputers(const Text& container, const Names& attributes, const Listener& listener,
                                   const Text& filter);
  void GetRecentlyDeletedComputers(const Text& filter, const Names& attributes, const Listener& listener);
  /// `servicePack` is how the service pack begins; an empty one selects the computers that have none.
  void GetOSBasedComputers(const Text& container, const Names& attributes, const Listener& listener, const Text& system,
                           const Text& servicePack);
  void GetComputersNotInGroup(const Text& container, const Text& group, const Names& attributes,
                              const Listener& listener);

  // computer_status_reports.cpp
  void GetEnabledObjects(const Text& container, const Names& attributes, const Listener& listener);
  /// These four list none unless `userAccountControl` is requested.
  void GetDisabledObjects(const Text& container, const Names& attributes, const Listener& listener);
  void GetTrustedObjects(const Text& container, const Names& attributes, const Listener& listener);
  void GetComputerObjects(const Text& container, const Names& attributes, const Listener& listener);
  void GetDomainControllerObjects(const Text& container, const Names& attributes, const Listener& listener);

  // bitlocker_reports.cpp
  /// The recovery objects themselves.
  void GetBitlockerObjects(const Text& container, const Names& attributes, const Listener& listener);
  /// A computer's row, with "bitlockerstatus", for each recovery object. With `allComputers` every computer follows.
  void GetComputersBasedOnBitlockerStatus(const Text& container, const Names& attributes, bool allComputers,
                                          const Listener& listener);

 private:
  void RunStatusReport(const ReportLines& lines, uint32_t flag, const Text& container, const Names& attributes,
                       const Listener& listener);
};

}  // namespace vekt
