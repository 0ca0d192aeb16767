// A domain's namespaces are on the machine that bears the domain's name. Each root and link is a record in "dfs", named
// for what follows the domain in its path ("Public", "Public\Sales"): guid, state and servers (separated by commas).
#include "platform/dfs.h"

#include "platform/simulated/disk.h"
#include "platform/simulated/machine.h"

namespace vekt::dfs {
namespace {

using simulated::Machine;
using simulated::Record;

constexpr std::string_view kEntries = "dfs";
constexpr uint32_t kHealthyDomainRoot = 0x201;

Result<Record> Reach(TextView path, std::string_view operation) {
  const size_t separator = path.find(u'\\', 2);
  if (!path.starts_with(uR"(\\)") || separator == TextView::npos) return Fail(win32::kInvalidParameter);
  const Result<Machine> domain = Machine::Reach(path.substr(0, separator), operation, path);
  if (!domain) return Fail(domain.error());
  const std::string file = domain->PathOf(kEntries, path.substr(separator + 1));
  return simulated::Exists(file) ? Result<Record>(Record::Load(file)) : Fail(kNoSuchEntry);
}

}  // namespace

Result<Texts> ListRoots(TextView domain) {
  const Result<Machine> machine = Machine::Reach(domain, "dfs.listRoots", domain);
  if (!machine) return Fail(machine.error());
  Texts roots;
  for (const Text& file : simulated::NamesIn(machine->PathOf(kEntries)).value_or(Texts())) {
    if (!file.contains(u'\\')) roots.push_back(simulated::Unescape(file));
  }
  return roots;
}

Result<Root> DescribeRoot(TextView path) {
  const Result<Record> root = Reach(path, "dfs.describeRoot");
  if (!root) return Fail(root.error());
  return Root{.entryPath = Text(path),
              .guid = Guid::Parse(root->Get(u"guid").value_or(Text())).value_or(Guid()),
              .state = root->GetOr(u"state", kHealthyDomainRoot)};
}

Result<Texts> TargetServers(TextView path) {
  const Result<Record> link = Reach(path, "dfs.targets");
  if (!link) return Fail(link.error());
  const std::optional<Text> servers = link->Get(u"servers");
  return servers ? Split(*servers, u',') : Texts();
}

}  // namespace vekt::dfs
