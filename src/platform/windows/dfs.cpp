#include "platform/dfs.h"

#include <bit>
#include <span>

#include "platform/windows/net_buffer.h"
// After <lm.h>.
#include <lmdfs.h>

namespace vekt::dfs {
namespace {

/// Gives the number of entries in `buffer`.
template <class Info>
Result<size_t> Enumerate(TextView name, DWORD level, NetBuffer<Info>& buffer) {
  DWORD count = 0;
  DWORD resume = 0;
  const Status status = ToStatus(
      NetDfsEnum(Wide(Text(name)), level, MAX_PREFERRED_LENGTH, buffer.template OutAs<BYTE*>(), &count, &resume));
  return status.ok() ? Result<size_t>(count) : Fail(status);
}

}  // namespace

Result<Texts> ListRoots(TextView domain) {
  NetBuffer<DFS_INFO_200> roots;
  const Result<size_t> count = Enumerate(domain, 200, roots);
  if (!count) return Fail(count.error());
  Texts names;
  for (const DFS_INFO_200& root : std::span(roots.get(), *count)) names.push_back(FromWide(root.FtDfsName));
  return names;
}

Result<Root> DescribeRoot(TextView path) {
  // The root comes first, and its links after it.
  NetBuffer<DFS_INFO_4> entries;
  const Result<size_t> count = Enumerate(path, 4, entries);
  if (!count) return Fail(count.error());
  if (*count == 0) return Fail(kNoSuchEntry);
  return Root{
      .entryPath = FromWide(entries->EntryPath), .guid = std::bit_cast<Guid>(entries->Guid), .state = entries->State};
}

Result<Texts> TargetServers(TextView path) {
  NetBuffer<DFS_INFO_3> link;
  const Status status = ToStatus(NetDfsGetInfo(Wide(Text(path)), nullptr, nullptr, 3, link.OutAs<BYTE*>()));
  if (!status.ok()) return Fail(status);
  Texts servers;
  for (const DFS_STORAGE_INFO& target : std::span(link->Storage, link->NumberOfStorages)) {
    servers.push_back(FromWide(target.ServerName));
  }
  return servers;
}

}  // namespace vekt::dfs
