// The reports that read GPOs' files as well as the directory.
#include "base/dn.h"
#include "base/filter.h"
#include "core/binds.h"
#include "grouppolicy/gpo_directory.h"
#include "grouppolicy/gpo_impersonation.h"
#include "grouppolicy/gpo_reports.h"
#include "grouppolicy/gpo_rows.h"
#include "grouppolicy/sysvol_files.h"
#include "platform/files.h"

namespace vekt {
namespace {

constexpr char16_t kFolderAttribute[] = u"gPCFileSysPath";
constexpr char16_t kVersionAttribute[] = u"versionNumber";

void RunImpersonated(const Session& session, FunctionRef<void()> work) {
  const Result<Impersonation> impersonation = ImpersonateInDomainLogged(session);
  if (!impersonation) return session.ReportForDomain(impersonation.error(), kReportBindKeys.other);
  work();
}

Result<Bytes> ReadGpoFile(const Session& session, const Row& gpo, TextView controller, TextView file) {
  const std::optional<Text> folder = gpo.GetText(kFolderAttribute);
  if (!folder) return Fail(win32::kPathNotFound);
  return files::ReadAll(files::PathIn(FolderOnController(*folder, session.details().domainName, controller), file));
}

struct ScriptColumn {
  TextView key;
  TextView header;
  TextView otherHeader;
  TextView side;
};

constexpr ScriptColumn kScriptColumns[] = {{u"logOn", u"[Logon]", u"[Logoff]", u"User"},
                                           {u"logOff", u"[Logoff]", u"[Logon]", u"User"},
                                           {u"startUp", u"[Startup]", u"[Shutdown]", u"Machine"},
                                           {u"shutDown", u"[Shutdown]", u"[Startup]", u"Machine"}};

ArrayList ReadScriptCommands(const Session& session, const Row& gpo, const ScriptColumn& column) {
  ArrayList commands;
  for (const TextView name : {u"scripts.ini", u"psscripts.ini"}) {
    const Result<Bytes> content =
        ReadGpoFile(session, gpo, session.details().chosenDC, Concat(column.side, u"\\Scripts\\", name));
    if (!content) continue;
    commands.AddAll(
        ArrayList::OfTexts(ParseScriptCommands(FromUtf16Bytes(*content), column.header, column.otherHeader)));
  }
  return commands;
}

/// A version counts the changes to the user settings in its high half, and to the computer settings in its low half.
void PutVersion(const Properties& row, const Names& requested, TextView userKey, TextView computerKey,
                FunctionRef<std::optional<uint32_t>()> read) {
  const bool wantsUser = ContainsIgnoreCase(requested, userKey);
  const bool wantsComputer = ContainsIgnoreCase(requested, computerKey);
  if (!wantsUser && !wantsComputer) return;
  const std::optional<uint32_t> version = read();
  if (wantsUser) row.PutList(userKey, version ? ToDecimal(*version >> 16) : u"-1");
  if (wantsComputer) row.PutList(computerKey, version ? ToDecimal(*version & 0xFFFF) : u"-1");
}

void GetGroupPolicies(const Session& session, const GpoQuery& query, const Text& controller, const Listener& listener) {
  const ServerDetails& details = session.details();
  const Text path = LdapPath(controller, details.defaultNamingContext);
  Log(kDetail, kPathLine, path, details.credentials.user);
  const Result<DirectoryEntry> domain = session.Open(path);
  if (!domain) return ReportBindFailure(session, kReportBindKeys, path, domain.error());

  const auto send = [&](const Row& gpo, const Properties& row) {
    PutVersion(row, query.attributes, u"userVersionAd", u"computerVersionAd",
               [&] { return std::optional<uint32_t>(gpo.GetInteger(kVersionAttribute)); });
    PutVersion(row, query.attributes, u"userVersionSysvol", u"computerVersionSysvol", [&] {
      const Result<Bytes> content = ReadGpoFile(session, gpo, controller, u"GPT.INI");
      return content ? std::optional(ParseGptVersion(FromUtf8Bytes(*content))) : std::nullopt;
    });
    if (ContainsIgnoreCase(query.attributes, u"domainController")) row.PutList(u"domainController", controller);
    listener.AddRow(row);
  };
  QueryGpos(session, *domain, query, listener, "herror in GetGroupPolicies of getnextrow %0x", send);
}

Text FilterOfGpos(const Texts& dns) {
  const Text any = EqualityClauses(u"distinguishedName", dns);
  return Concat(u"(&(objectcategory=GroupPolicyContainer)(objectClass=groupPolicyContainer)",
                any.empty() ? any : Concat(u"(|", any, u")"), u")");
}

}  // namespace

void GPOReports::GetGPOsWithScript(const Names& attributes, const Listener& listener) const {
  const LogScope logged(kCourse, "Getting GPOs with script Started", kGposFinishedLine);
  // The two GUIDs are those of the editors of computer scripts and of user scripts.
  const GpoQuery query{
      .filter =
          u"(&(objectcategory=GroupPolicyContainer)(objectClass=groupPolicyContainer)(|(gPCMachineExtensionNames=*{40B6664F-4972-11D1-A7CA-0000F87571E3}*)(gPCUserExtensionNames=*{40B66650-4972-11D1-A7CA-0000F87571E3}*)))",
      .attributes = attributes,
      .sources = {kFolderAttribute},
      .withLinkedObjects = true};
  const auto send = [&](const Row& gpo, const Properties& row) {
    for (const ScriptColumn& column : kScriptColumns) {
      if (ContainsIgnoreCase(attributes, column.key)) row.Put(column.key, ReadScriptCommands(*this, gpo, column));
    }
    listener.AddRow(row);
  };
  RunImpersonated(*this, [&] {
    if (const std::optional<DirectoryEntry> domain = BindDomain(*this)) {
      QueryGpos(*this, *domain, query, listener, "herror in GetScriptGroupPolicies of getnextrow %0x", send);
    }
  });
}

void GPOReports::GetGPOVersionComp(const Names& attributes, const Texts& controllers, const Texts& gpoDns,
                                   const Listener& listener) const {
  const LogScope logged(kCourse, "Getting GPO versions Started", kGposFinishedLine);
  const GpoQuery query{.filter = FilterOfGpos(gpoDns),
                       .attributes = attributes,
                       .sources = {kFolderAttribute, kVersionAttribute},
                       .withLinkedObjects = true};
  RunImpersonated(*this, [&] {
    for (const Text& controller : controllers) GetGroupPolicies(*this, query, controller, listener);
  });
}

}  // namespace vekt
