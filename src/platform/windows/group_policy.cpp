#include "platform/group_policy.h"

#include <bit>

#include "platform/windows/registry_state.h"
// After <windows.h>, and in this order.
#include <objbase.h>
#include <prsht.h>
//
#include <gpedit.h>

namespace vekt {
namespace {

// No import library holds these.
constexpr CLSID kEngineClass{0xEA502722, 0xA23D, 0x11D1, {0xA7, 0xD3, 0x00, 0x00, 0xF8, 0x75, 0x71, 0xE3}};
constexpr IID kEngineInterface{0xEA502723, 0xA23D, 0x11D1, {0xA7, 0xD3, 0x00, 0x00, 0xF8, 0x75, 0x71, 0xE3}};

/// Well beyond the longest path of a GPO: a host and a domain have at most 255 characters each.
constexpr int kPathCapacity = 2048;

/// For the calls of which any other success code means that the work was not done.
Status OnlyOk(HRESULT result) { return static_cast<Code>(result); }

GUID ToGuid(TextView text) { return std::bit_cast<GUID>(*Guid::Parse(text)); }

}  // namespace

struct GroupPolicyObject::State {
  ComPointer<IGroupPolicyObject> engine;
};

Result<GroupPolicyObject> GroupPolicyObject::Create(const DirectoryEntry& /*domain*/) {
  auto state = std::make_unique<State>();
  const Status status = OnlyOk(
      CoCreateInstance(kEngineClass, nullptr, CLSCTX_INPROC_SERVER, kEngineInterface, state->engine.OutAs<void*>()));
  if (!status.ok()) return Fail(status);
  return GroupPolicyObject(std::move(state));
}

GroupPolicyObject::GroupPolicyObject(std::unique_ptr<State> state) : state_(std::move(state)) {}
GroupPolicyObject::GroupPolicyObject(GroupPolicyObject&&) noexcept = default;
GroupPolicyObject::~GroupPolicyObject() = default;

Status GroupPolicyObject::New(TextView domainPath, TextView displayName) {
  return ToStatus(state_->engine->New(Wide(Text(domainPath)), Wide(Text(displayName)), GPO_OPEN_READ_ONLY));
}

Status GroupPolicyObject::Open(TextView path) {
  return ToStatus(state_->engine->OpenDSGPO(Wide(Text(path)), GPO_OPEN_LOAD_REGISTRY));
}

Result<Text> GroupPolicyObject::Path() const {
  wchar_t path[kPathCapacity] = {};
  const Status status = ToStatus(state_->engine->GetDSPath(GPO_SECTION_ROOT, path, kPathCapacity));
  if (!status.ok()) return Fail(status);
  return FromWide(path);
}

Result<RegistryKey> GroupPolicyObject::Registry(PolicySection section) const {
  const auto root = std::make_shared<RegistryKey::State>();
  const Status status = OnlyOk(state_->engine->GetRegistryKey(static_cast<DWORD>(section), &root->key));
  if (!status.ok()) return Fail(status);
  root->owner.Reset(root->key);
  root->access = KEY_ALL_ACCESS;
  return RegistryKey(root);
}

Status GroupPolicyObject::Save(PolicySection section) const {
  GUID extension = ToGuid(kRegistryExtension);
  GUID snapIn = ToGuid(TemplatesSnapInOf(section));
  return OnlyOk(state_->engine->Save(section == PolicySection::Machine, /*bAdd=*/TRUE, &extension, &snapIn));
}

Status GroupPolicyObject::Delete() const { return ToStatus(state_->engine->Delete()); }

}  // namespace vekt
