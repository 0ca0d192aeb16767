// The permission editor of GPOs. It writes the DACL alone, so owner, group and SACL stay as they are.
#include <algorithm>

#include "base/sddl.h"
#include "core/account_lookup.h"
#include "core/binds.h"
#include "core/java/server.h"
#include "grouppolicy/gpo_failures.h"
#include "grouppolicy/gpo_impersonation.h"
#include "grouppolicy/gpo_management.h"
#include "platform/directory/object_security.h"
#include "platform/system.h"

namespace vekt {
namespace {

Result<DirectoryEntry> OpenSecured(const Session& session, TextView dn, NumberTextFormat notOpened) {
  const Text path = session.PathOf(dn);
  Log(kCourse, " Query String %ws", path);
  Result<DirectoryEntry> object = session.Open(path);
  if (!object) Log(kCourse, notOpened, object.error(), path);
  return Reported(session, std::move(object));
}

Properties RowOfAce(const Session& session, const Ace& ace) {
  const Result<Account> account = LookupSidQuietly(session, ace.trustee);
  const Text trustee = account ? account->QualifiedName() : ace.trustee.ToString();
  const auto textOf = [](const std::optional<Guid>& guid) { return guid ? guid->ToString() : Text(); };
  Log(kCourse, "ace Type is : %ld", ace.type);
  Log(kDetail, "Trustee: %ws Access Mask is :: %ld ace flags :: %ld inheritrdobjectType :: %ws objectType :: %ws",
      trustee, ace.mask, ace.flags, textOf(ace.inheritedObjectType), textOf(ace.objectType));

  Properties row;
  if (ace.IsAllow() || ace.IsDeny()) row.Put(u"AceType", ace.IsAllow() ? u"Allow" : u"Deny");
  row.Put(u"AccessMask", ToDecimal(static_cast<int32_t>(ace.mask)));
  row.Put(u"Trustee", trustee);
  return row;
}

Result<Sid> TrusteeOf(const Session& session, const Properties& permission) {
  const bool isNamed = IsTrue(permission.Find<Text>(u"IS_RESOLVED").value_or(Text()));
  const auto trustee = permission.Get<Text>(isNamed ? u"TARGET_NAME" : u"TARGET_SID");
  // An account that has no name is shown, and comes back, under its SID.
  if (isNamed && !StartsWithIgnoreCase(trustee, u"S-1-")) {
    const Result<Account> account = LookupName(session, trustee);
    if (!account) return Fail(hresult::FromWin32(account.error().code()));
    return account->sid;
  }
  const std::optional<Sid> sid = Sid::Parse(trustee);
  if (!sid) return Fail(hresult::FromWin32(win32::kInvalidSid));
  return *sid;
}

Result<Ace> AceOf(const Session& session, const Properties& permission) {
  const uint32_t type = permission.GetLongProperty(u"ACE_TYPE");
  Ace ace{.type = static_cast<AceType>(type),
          .flags = static_cast<AceFlags>(permission.GetLongProperty(u"INHERIT_TYPE_FLAG")),
          .mask = permission.GetLongProperty(u"ACCESS_MASK")};
  if (type > UINT8_MAX || !(ace.IsAllow() || ace.IsDeny())) return Fail(hresult::kInvalidArgument);

  if ((permission.GetLongProperty(u"ACE_TYPE_FLAG") & kObjectTypePresent) != 0 && ace.IsObjectAce()) {
    const std::optional<Text> guid = permission.Find<Text>(u"PERMISSION_GUID");
    if (guid) ace.objectType = Guid::Parse(*guid);
    // Without its object type the entry would cover every right.
    if (guid && !ace.objectType) return Fail(hresult::kInvalidArgument);
  }
  const Result<Sid> trustee = TrusteeOf(session, permission);
  if (!trustee) return Fail(trustee.error());
  ace.trustee = *trustee;
  return ace;
}

/// Adds the entry, or removes it: with its own inheritance flags or, failing that, with none.
Status AddACE(const Session& session, bool add, const Properties& permission, Acl& dacl) {
  Log(kCourse, "Entered AddACE");
  Result<Ace> ace = AceOf(session, permission);
  if (!ace) return ace.error();
  if (add) {
    if (std::ranges::find(dacl, *ace) == dacl.end()) InsertInCanonicalOrder(dacl, *ace);
    return {};
  }
  if (std::erase(dacl, *ace) > 0) return {};
  ace->flags = 0;
  return std::erase(dacl, *ace) > 0 ? kOk : hresult::kFailed;
}

Text FailureText(const Status& status) {
  Log(kCourse, "Get last error is %d", status);
  const Result<Text> message = SystemMessage(status.code());
  if (message) return *message;
  Log(kCourse, "Error in Getting Error Message for the Code : %x and the Error Code is : %d ", status, message.error());
  return u"Unknown Error";
}

void ApplyPermission(const Session& session, const Properties& permission, Acl& dacl, const Properties& result) {
  const bool add = EqualsIgnoreCase(permission.Get<Text>(u"TARGET_TYPE"), u"apply");
  const Status status = AddACE(session, add, permission, dacl);
  const Text outcome = status.ok() ? u"success" : FailureText(status);
  if (permission.ContainsKey(u"SHOULD_REPLACE")) return;

  const Properties row;
  row.Put(u"TARGET_SID", permission.Get(u"TARGET_SID"));
  row.Put(u"RESULT", outcome);
  row.Put(u"ERROR_CODE", status.ok() ? Text() : Format("%x", status));
  result.ListUnder(add ? u"Added" : u"Removed").Add(row);
}

/// Nothing, after a log line, when the editor leaves no DACL to write.
std::optional<SecurityDescriptor> EditAsSddl(const SecurityDescriptor& descriptor, TextView dn,
                                             const Properties& request, const JavaObject& editor) {
  const Result<Text> sddl = ToSddl(descriptor.Only(kDaclPart));
  if (!sddl) {
    Log(kCourse, "SDDLString convertion failed for %ws with GetLastError code :: %d", dn, sddl.error());
    return std::nullopt;
  }
  Log(kDetail, "SDDL String for gpoDN %ws :: %ws", dn, *sddl);

  const JavaObject answer = CallAnyListenerMethod(editor, u"removeSDDLStringAce", {request, *sddl});
  const Text text = answer.As<std::optional<Text>>().value_or(Text());
  if (text.empty()) {
    Log(kCourse, "ACE might have been already removed");
    return std::nullopt;
  }
  const Result<SecurityDescriptor> edited = ParseSddl(text);
  // Writing no list would open the GPO to everyone.
  if (edited && edited->dacl) return *edited;
  Log(kCourse, "Updated SDDLString convertion failed for %ws with GetLastError code :: %d", dn,
      edited ? win32::kInvalidAcl : edited.error());
  return std::nullopt;
}

/// Whether Java wants the old DACL back after the edit was written. That write cannot be refused any more, so an editor
/// without the method answers nothing, as one that answers null does.
JavaObject AskAfterWrite(const JavaObject& editor, const Properties& request) {
  try {
    return CallAnyListenerMethod(editor, u"removeACE", {request});
  } catch (const BadArgument&) {
    return JavaObject();
  }
}

bool WriteDacl(const Session& session, const DirectoryEntry& gpo, const SecurityDescriptor& descriptor) {
  const Result<Impersonation> impersonation = ImpersonateInDomain(session);
  const Status written = impersonation ? WriteDescriptor(gpo, descriptor, kDaclPart) : impersonation.error();
  if (written.ok()) {
    Log(kDetail, "Successfully Removed Ace from the GPO");
  } else {
    Log(kCourse, "Setting SecurityDescriptor failed for %ws with Error code :: %x", gpo.dn(), written);
  }
  return written.ok();
}

}  // namespace

std::optional<ArrayList> GPOManagement::GetObjectPermissions(const Text& dn) const {
  const LogScope logged(kCourse, "Entered GetObjectPermissions", "Exiting GetObjectPermissions");
  ArrayList rows;
  const Result<Impersonation> impersonation = Reported(*this, ImpersonateInDomainLogged(*this));
  if (!impersonation) return rows;
  const Result<DirectoryEntry> object =
      OpenSecured(*this, dn, "Error in GetObjectPermissions: Not Binded to Object: %0x and query string is %ws\n");
  if (!object) return rows;

  const Result<SecurityDescriptor> descriptor = ReadDescriptor(*object, kDaclPart);
  if (!descriptor || !descriptor->dacl) return rows;
  for (const Ace& ace : *descriptor->dacl) rows.Add(RowOfAce(*this, ace));
  return rows;
}

std::optional<Properties> GPOManagement::SetObjectPermissions(const Text& dn, const ArrayList& permissions) const {
  const LogScope logged(kCourse, "Entered SetObjectPermissions", "Exiting SetObjectPermissions");
  Properties result;
  const Result<Impersonation> impersonation = Reported(*this, ImpersonateInDomainLogged(*this));
  if (!impersonation) return result;
  const Result<DirectoryEntry> object =
      OpenSecured(*this, dn, "Error in SetObjectPermissions: Not Binded to Object: %0x and query string is %ws\n");
  if (!object) return result;

  result.Put(u"Added", ArrayList());
  result.Put(u"Removed", ArrayList());
  const Status status = EditDacl(*object, [&](Acl& dacl) {
    for (const Properties& permission : permissions.ToVector<Properties>()) {
      ApplyPermission(*this, permission, dacl, result);
    }
    Log(kCourse, "Modifying ACEs to Acl");
  });
  if (!status.ok()) ReportGpoFailure(*this, status);
  return result;
}

int32_t GPOManagement::RemoveAceBySDDL(const Properties& request, const JavaObject& editor) const {
  const auto dn = request.Get<Text>(u"gpoDN");
  if (!editor) editor.RefuseAs(u"is null");
  const std::optional<DirectoryEntry> gpo = BindDirectoryObject(*this, dn);
  if (!gpo) return 0;
  const Result<SecurityDescriptor> original = ReadDescriptor(*gpo, kDaclPart);
  if (!original) return 0;
  const std::optional<SecurityDescriptor> edited = EditAsSddl(*original, dn, request, editor);
  if (!edited || !WriteDacl(*this, *gpo, *edited)) return 0;

  // Java does its own share of the removal now, and answers whether the old DACL is to come back.
  const JavaObject wantsOriginal = AskAfterWrite(editor, request);
  if (wantsOriginal.Is<bool>() && wantsOriginal.As<bool>()) {
    WriteDacl(*this, *gpo, *original);
    AskAfterWrite(editor, request);
  }
  return 1;
}

}  // namespace vekt
