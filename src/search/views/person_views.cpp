#include "search/views/person_views.h"

#include "platform/directory/name_forms.h"
#include "search/views/shared_tabs.h"
#include "search/views/user_tabs.h"

namespace vekt {
namespace {

Tab TelephonesTab() {
  return {.name = u"Telephones",
          .keys = {u"homePhone", u"pager", u"mobile", u"facsimileTelephoneNumber", u"ipPhone", u"info"}};
}

Tab OrganizationTab() { return {.name = u"Organization", .keys = {u"title", u"department", u"company"}}; }

Tab UserGeneralTab() {
  return {.name = u"General",
          .keys = {u"telephoneNumber", u"displayName", u"physicalDeliveryOfficeName"},
          .aliases = {{u"fullName", u"displayName"},
                      {u"lastName", u"sn"},
                      {u"emailAddress", u"mail"},
                      {u"officeLocations", u"physicalDeliveryOfficeName"}},
          .start = "General started",
          .end = "General finished"};
}

Tab ExchangeServerTab() {
  constexpr int kExtensionAttributes = 15;
  // Java looks the values up under exactly these spellings.
  Names keys = {u"mailNickName",
                u"protocolsettings",
                u"autoReplyMessage",
                u"submissionContlength",
                u"delivContLength",
                u"msExchRecipLimit",
                u"mdbstoragequota",
                u"mdbOverquotalimit",
                u"mdbOverhardquotalimit",
                u"deletedItemflags",
                u"MaxStorage",
                u"dlMemSubmitPerms",
                u"authOrig",
                u"dlMemRejectPerms",
                u"unauthOrig",
                u"publicDelegates",
                u"altRecipient",
                u"deliverAndRedirect",
                u"mdbusedefaults",
                u"msExchHidefromAddressLists",
                u"displayNamePrintable",
                u"securityProtocol",
                u"msExchMailboxSecurityDescriptor",
                u"garbageCollPeriod",
                u"homeMDB",
                u"msExchVersion",
                u"msExchRecipientTypeDetails"};
  for (int number = 1; number <= kExtensionAttributes; ++number) keys.push_back(Format("extensionAttribute%d", number));
  return {.name = u"ExchangeServer",
          .keys = std::move(keys),
          .startWithPath = "Getting Exchange Server Properties for the User Object : %ws",
          .endWithPath = "Completed the Exchange Server Properties for the User Object : %ws"};
}

ViewKind UserKind() {
  return {.objectClass = u"user",
          .tabs = {UserGeneralTab(),
                   {.name = u"Address", .keys = {u"streetAddress", u"postOfficeBox", u"postalCode", u"st", u"co"}},
                   AccountTab(),
                   {.name = u"Profile", .keys = {u"scriptPath", u"profilePath", u"homeDirectory", u"homeDrive"}},
                   TelephonesTab(),
                   OrganizationTab(),
                   AccountGroupsTab(),
                   ObjectTab(),
                   TerminalServiceTab(),
                   ExchangeServerTab(),
                   DialInTab(),
                   LogonHoursTab(),
                   {.name = u"LcsServer", .keys = {u"msRTCSIP-PrimaryHomeServer"}}},
          .start = "Getting User Object : %ws",
          .end = "Completed the User Object %ws",
          .failure = "Error in Getting User Object : %x",
          .accountLine = "Getting Properties for the user: %ws ",
          .tabLine = "Options from JNI : %s "};
}

ViewKind ContactKind() {
  return {
      .tabs = {{.name = u"General",
                .keys = {u"givenName", u"initials", u"sn", u"displayName", u"description",
                         u"physicalDeliveryOfficeName", u"telephoneNumber", u"mail", u"wWWHomePage"}},
               ObjectTab(),
               {.name = u"Address", .keys = {u"streetAddress", u"postOfficeBox", u"l", u"st", u"postalCode", u"co"}},
               TelephonesTab(),
               OrganizationTab(),
               AccountGroupsTab()},
      .start = "Getting Contact Object : %ws\n",
      .end = "Finished the Contact Object %ws \n",
      .failureWithPath = "Error in Getting Contact Object for the query %ws and the error code is : %x\n"};
}

Result<Text> TranslateNtName(const Session& session, TextView ntName) {
  const Result<DirectoryEntry> server = session.OpenDomain();
  if (server) return DNOfNt4Name(*server, ntName);
  Log(kCourse, "Error in Init : %x", server.error());
  return Fail(server.error());
}

}  // namespace

Properties GetUserObject(const Session& session, const Text& guid, const Texts& tabs) {
  return ReadViewByGuid(session, UserKind(), guid, tabs);
}

std::optional<Properties> GetUserObjectForNTFormat(const Session& session, const Text& ntName, const Texts& tabs) {
  const Result<Text> dn = TranslateNtName(session, ntName);
  if (dn) return ReadView(session, UserKind(), session.PathOf(*dn), tabs);
  Log(kCourse, "Error in Getting User Object for NT Format :: %x \n", dn.error());
  return std::nullopt;
}

Properties GetContactObject(const Session& session, const Text& guid, const Texts& tabs) {
  return ReadViewByGuid(session, ContactKind(), guid, tabs);
}

}  // namespace vekt
