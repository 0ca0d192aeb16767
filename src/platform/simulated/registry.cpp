// A key is a folder below "registry". Its values are the record ":values", each as "type:bytes in hexadecimal".
#include "platform/registry.h"

#include <unistd.h>

#include "base/format.h"
#include "platform/simulated/disk.h"
#include "platform/simulated/machine.h"

namespace vekt {
namespace {

using simulated::Machine;
using simulated::Record;

TextView NameOf(RegistryRoot root) {
  constexpr TextView kNames[] = {u"HKEY_CLASSES_ROOT", u"HKEY_CURRENT_USER", u"HKEY_LOCAL_MACHINE", u"HKEY_USERS"};
  return kNames[static_cast<size_t>(root)];
}

RegistryValue ParseValue(TextView stored) {
  return {.type = static_cast<RegistryType>(LeadingInt64(stored)),
          .data = HexStringToBytes(GetTextAfterLast(stored, u':')).value_or(Bytes())};
}

}  // namespace

struct RegistryKey::State {
  Machine machine;
  /// From the root's name on.
  Text path;
  std::string folder;

  static RegistryKey Root(const Machine& machine, RegistryRoot root) {
    return RegistryKey(std::make_shared<State>(machine, Text(NameOf(root)), machine.PathOf("registry", NameOf(root))));
  }
  State Below(TextView relativePath) const {
    State key = *this;
    for (const Text& name : Split(relativePath, u'\\')) {
      if (name.empty()) continue;
      key.path += u'\\' + name;
      key.folder = simulated::ChildOf(key.folder, simulated::FileNameFor(name));
    }
    return key;
  }
  std::string ValuesFile() const { return folder + "/:values"; }
  Record Values() const { return Record::Load(ValuesFile()); }
  Status AttemptOnItem(std::string_view operation, TextView name) const {
    return machine.Attempt(operation, Concat(path, u"\\", name));
  }
};

RegistryKey RegistryKey::Local(RegistryRoot root) { return State::Root(Machine::Local(), root); }

Result<RegistryKey> RegistryKey::Connect(TextView host, RegistryRoot root) {
  const Result<Machine> machine = Machine::Reach(host, "registry.connect", NameOf(root));
  if (!machine) return Fail(machine.error());
  return State::Root(*machine, root);
}

Result<RegistryKey> RegistryKey::Open(TextView path) const {
  State key = state_->Below(path);
  if (Status status = key.machine.Attempt("registry.open", key.path); !status.ok()) return Fail(status);
  if (key.folder != state_->folder && !simulated::IsFolder(key.folder)) return Fail(win32::kFileNotFound);
  return RegistryKey(std::make_shared<State>(std::move(key)));
}

Result<std::vector<Result<Text>>> RegistryKey::ListSubkeys() const {
  if (Status status = state_->machine.Attempt("registry.list", state_->path); !status.ok()) return Fail(status);
  std::vector<Result<Text>> subkeys;
  for (const Text& fileName : simulated::NamesIn(state_->folder).value_or(Texts())) {
    const Text name = simulated::Unescape(fileName);
    const Status status = state_->AttemptOnItem("registry.listItem", name);
    subkeys.push_back(status.ok() ? Result<Text>(name) : Fail(status));
  }
  return subkeys;
}

Result<std::vector<Result<RegistryValueName>>> RegistryKey::ListValues() const {
  if (Status status = state_->machine.Attempt("registry.list", state_->path); !status.ok()) return Fail(status);
  std::vector<Result<RegistryValueName>> values;
  const Record record = state_->Values();
  for (const auto& [name, stored] : record.fields()) {
    const RegistryValueName value{.name = name, .type = ParseValue(stored).type};
    const Status status = state_->AttemptOnItem("registry.listItem", name);
    values.push_back(status.ok() ? Result<RegistryValueName>(value) : Fail(status));
  }
  return values;
}

Result<RegistryValue> RegistryKey::Read(TextView valueName) const {
  if (Status status = state_->AttemptOnItem("registry.read", valueName); !status.ok()) return Fail(status);
  const std::optional<Text> stored = state_->Values().Get(valueName);
  if (!stored) return Fail(win32::kFileNotFound);
  return ParseValue(*stored);
}

Result<RegistryKey> RegistryKey::Create(TextView path) const {
  State key = state_->Below(path);
  Status status = key.machine.Attempt("registry.create", key.path);
  if (status.ok() && !simulated::IsFolder(key.folder)) status = Record().Save(key.ValuesFile());
  if (!status.ok()) return Fail(status);
  return RegistryKey(std::make_shared<State>(std::move(key)));
}

Status RegistryKey::Write(TextView valueName, const RegistryValue& value) const {
  if (Status status = state_->AttemptOnItem("registry.write", valueName); !status.ok()) return status;
  Record values = state_->Values();
  values.Set(valueName, Format("%u:%ws", value.type, BytesToHexString(value.data)));
  return values.Save(state_->ValuesFile());
}

Status RegistryKey::DeleteValue(TextView valueName) const {
  if (Status status = state_->AttemptOnItem("registry.deleteValue", valueName); !status.ok()) return status;
  Record values = state_->Values();
  return values.Remove(valueName) ? values.Save(state_->ValuesFile()) : win32::kFileNotFound;
}

Status RegistryKey::DeleteKey(TextView path) const {
  const State key = state_->Below(path);
  if (Status status = key.machine.Attempt("registry.deleteKey", key.path); !status.ok()) return status;
  const Result<Texts> subkeys = simulated::NamesIn(key.folder);
  if (!subkeys) return win32::kFileNotFound;
  if (!subkeys->empty()) return win32::kAccessDenied;
  unlink(key.ValuesFile().c_str());
  return rmdir(key.folder.c_str()) == 0 ? Status() : simulated::LastDiskError();
}

}  // namespace vekt
