#include "platform/simulated/machine.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "platform/simulated/disk.h"

namespace vekt::simulated {
namespace {

constexpr TextView kLocalHost = u"localhost";

bool IsFirstAttempt(const std::string& journal, const Text& operation) {
  return std::ranges::count_if(ReadLines(journal),
                               [&](const Text& line) { return line.starts_with(operation + u'\t'); }) == 1;
}

std::string MachinesFolder() {
  const char* folder = std::getenv("VEKT_MACHINES");
  // Nothing can be found or made below /dev/null.
  return folder != nullptr && *folder != '\0' ? folder : "/dev/null";
}

TextView FirstLabel(TextView host) { return host.substr(0, host.find(u'.')); }

}  // namespace

Machine Machine::Local() { return Machine(MachinesFolder() + "/" + ToUtf8(kLocalHost)); }

Result<Machine> Machine::Find(TextView host) {
  while (host.starts_with(u'\\')) host.remove_prefix(1);
  if (IsAnyOfIgnoreCase(host, {u"", u".", kLocalHost})) return Local();

  const Texts names = NamesIn(MachinesFolder()).value_or(Texts());
  auto found = std::find_if(names.begin(), names.end(), [&](TextView name) { return EqualsIgnoreCase(name, host); });
  if (found == names.end()) {
    found = std::find_if(names.begin(), names.end(), [&](TextView name) {
      return EqualsIgnoreCase(FirstLabel(name), host) || EqualsIgnoreCase(name, FirstLabel(host));
    });
  }
  if (found == names.end()) return Fail(win32::kBadNetPath);
  return Machine(MachinesFolder() + "/" + ToUtf8(*found));
}

Result<Machine> Machine::Reach(TextView host, std::string_view operation, TextView subject) {
  Result<Machine> machine = Find(host);
  if (!machine) return machine;
  if (Status status = machine->Attempt(operation, subject); !status.ok()) return Fail(status);
  return machine;
}

Result<Machine> Machine::ReachByRpc(TextView host, std::string_view operation, TextView subject) {
  if (!Find(host)) return Fail(win32::kRpcServerUnavailable);
  return Reach(host, operation, subject);
}

Status Machine::Attempt(std::string_view operation, TextView subject) const {
  const Text name = FromUtf8(operation);
  std::ofstream(PathOf("journal"), std::ios::app)
      << ToUtf8(Concat(name, u"\t", Escape(ThreadIdentity()), u"\t", Escape(subject), u"\n"));

  for (const Text& line : ReadLines(PathOf("failures"))) {
    Texts fields = Split(line, u'\t');
    fields.resize(4);
    if (fields[0] != name && fields[0] != u"*") continue;
    if (fields[3] == u"once" && !IsFirstAttempt(PathOf("journal"), name)) continue;
    if (fields[2].empty() || EqualsIgnoreCase(Unescape(fields[2]), subject)) {
      return static_cast<Code>(LeadingInt64(fields[1]));
    }
  }
  return {};
}

std::string Machine::PathOf(std::string_view name) const { return folder_ + "/" + std::string(name); }

std::string Machine::PathOf(std::string_view folder, TextView name) const {
  return ChildOf(PathOf(folder), FileNameFor(name));
}

Record Machine::Settings() const { return Record::Load(PathOf("settings")); }

Text FileNameFor(TextView name) {
  if (name.empty()) return u"%";
  return Escape(name, name == u"." || name == u".." ? u"." : u"/:");
}

Text& ThreadIdentity() {
  thread_local Text identity;
  return identity;
}

}  // namespace vekt::simulated
