#include "permissions/new_ace.h"

namespace vekt {
namespace {

constexpr Code kUnreadableGuid = 0x800401F3;

/// Zero when there is none. The braces are required: a row without them could never match its own entry again.
std::optional<Guid> ReadGuid(const std::optional<Text>& text) {
  if (!text) return Guid();
  return text->starts_with(u'{') ? Guid::Parse(*text) : std::nullopt;
}

}  // namespace

Result<Ace> NewAce(const AceTemplate& wanted, const std::optional<Sid>& trustee) {
  if (!trustee) return Fail(hresult::FromWin32(win32::kInvalidSid));
  Ace ace{.type = static_cast<AceType>(wanted.type), .flags = wanted.flags, .mask = wanted.mask, .trustee = *trustee};
  if (wanted.type > UINT8_MAX || !(ace.IsAllow() || ace.IsDeny())) return Fail(hresult::kInvalidArgument);
  if (!ace.IsObjectAce()) return ace;

  const std::optional<Guid> permission = ReadGuid(wanted.permissionGuid);
  const std::optional<Guid> applies = ReadGuid(wanted.appliesGuid);
  if (!permission || !applies) return Fail(kUnreadableGuid);
  // An entry that names neither carries two zero GUIDs.
  if (!permission->IsZero() || applies->IsZero()) ace.objectType = permission;
  if (!applies->IsZero() || permission->IsZero()) ace.inheritedObjectType = applies;
  return ace;
}

}  // namespace vekt
