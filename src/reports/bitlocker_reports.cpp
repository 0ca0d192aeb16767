// A computer counts as protected by BitLocker when a recovery object lies below it.
#include "base/dn.h"
#include "core/object_properties.h"
#include "core/row_loop.h"
#include "core/search_engine.h"
#include "reports/computer_reports.h"

namespace vekt {
namespace {

constexpr TextView kRecoveryObjects = u"(&(objectCategory=msFVE-RecoveryInformation))";

/// Which recovery objects of the subtree a report takes. Without child OUs they are those of the computers directly
/// below the base: two levels down, which no search scope can say.
class RecoveryScope {
 public:
  RecoveryScope(const DirectoryEntry& base, const Listener& listener) {
    if (listener.IsExcludeChildOU()) deepest_ = SplitDN(base.dn()).size() + 2;
  }

  bool operator()(const Row& recovery) const { return !deepest_ || SplitDN(recovery.dn).size() <= *deepest_; }

 private:
  std::optional<size_t> deepest_;
};

Properties ProtectedComputerRow(const Session& session, const Row& recovery, const Names& attributes) {
  const std::optional<Text> computer = GetContainerPartOfDN(recovery.dn);
  Properties row =
      computer ? GetObjectProperties(session, *computer, attributes, {.resolveNames = false, .primaryGroup = true})
               : Properties();
  row.PutList(u"bitlockerstatus", u"true");
  return row;
}

void GetBitlockerEnabledComputersValues(const Session& session, const DirectoryEntry& base, const Names& attributes,
                                        const Listener& listener) {
  const RecoveryScope isInScope(base, listener);
  ForEachRow(base.Find(kRecoveryObjects, {u"distinguishedName"}), listener, [&](const Row& recovery) {
    if (isInScope(recovery)) listener.AddRow(ProtectedComputerRow(session, recovery, attributes));
  }).LogIfBrokenOff("herror in GetBitlockerEnabledComputersValues of getnextrow %0x");
}

}  // namespace

void ComputerReports::GetBitlockerObjects(const Text& container, const Names& attributes, const Listener& listener) {
  RunReport({"Getting Bitlocker Keys starts", "Getting Bitlocker Keys Finished"}, container,
            [&](const DirectoryEntry& base) {
              GetMembersOfSubtree(*this, base, kRecoveryObjects, attributes, listener, RecoveryScope(base, listener));
            });
}

void ComputerReports::GetComputersBasedOnBitlockerStatus(const Text& container, const Names& attributes,
                                                         bool allComputers, const Listener& listener) {
  const ReportLines lines{"Getting computers based on bitlocker status starts",
                          "Getting computers based on bitlocker status finished"};
  RunReport(lines, container, [&](const DirectoryEntry& base) {
    GetBitlockerEnabledComputersValues(*this, base, attributes, listener);
    if (allComputers) GetAllComputers(container, details().chosenDC, attributes, listener);
  });
}

}  // namespace vekt
