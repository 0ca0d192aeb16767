#include <gtest/gtest.h>

#include <functional>

#include "platform/directory/directory.h"
#include "unit/directory/recorded_server.h"

namespace vekt {
namespace {

using enum ldap::Protection;
using Kind = ldap::RecordedRequest::Kind;

const Credentials kAdministrator{.user = u"EXAMPLE\\Administrator", .password = u"Admin-1"};

Value Quoted(TextView password) { return Value(ToUtf16Bytes(Concat(u"\"", password, u"\""))); }

/// Opened without a request, over a connection that has whatever the two sides negotiate.
DirectoryEntry OpenAnn(Directory& directory) {
  Result<DirectoryEntry> ann =
      directory.Open(u"LDAP://dc1.example.test/CN=Ann,DC=example,DC=test", kAdministrator, kFastBind);
  EXPECT_TRUE(ann) << StatusOf(ann).code();
  return *std::move(ann);
}

const struct {
  const char* write;
  std::function<Status(const DirectoryEntry&)> call;
} kPasswordWrites[] = {
    {"reset", [](const DirectoryEntry& ann) { return ann.SetPassword(u"New-1"); }},
    {"change",
     [](const DirectoryEntry& ann) {
       return ann.Modify(
           {Change::Delete(u"unicodePwd", Quoted(u"Old-1")), Change::Append(u"unicodePwd", Quoted(u"New-1"))});
     }},
    {"creation",
     [](const DirectoryEntry& ann) {
       return StatusOf(ann.CreateChild(u"CN=Bob", {Change::Replace(u"objectClass", Value::OfText(u"user")),
                                                   Change::Replace(u"unicodePwd", Quoted(u"New-1"))}));
     }},
};

TEST(Writes, APasswordTravelsOnlyOverASealedConnection) {
  ldap::RecordedServer& server = ldap::TheRecordedServer();
  for (const auto& [write, call] : kPasswordWrites) {
    SCOPED_TRACE(write);
    server = {};
    Directory directory;
    const DirectoryEntry ann = OpenAnn(directory);
    ASSERT_TRUE(ann.Modify({Change::Replace(u"title", Value::OfText(u"Pilot"))}).ok());

    ASSERT_TRUE(call(ann).ok());
    ASSERT_EQ(server.requests.size(), 2u);
    EXPECT_EQ(server.requests[0].protection, Negotiated);
    EXPECT_EQ(server.requests[1].protection, Sealed);
    EXPECT_TRUE(ContainsIgnoreCase(server.requests[1].attributes, u"unicodePwd"));
    ASSERT_EQ(server.opened.size(), 2u);
    EXPECT_EQ(server.opened[1].port, 389);
  }
}

TEST(Writes, APasswordStaysHomeWhenNoProtectedConnectionCanBeHad) {
  const struct {
    const char* refused;
    std::map<ldap::Protection, int> refusals;
    Code outcome;
    std::vector<ldap::Protection> opened;
  } cases[] = {
      {"sealing", {{Sealed, ldap::kLocalError}}, 0, {Negotiated, Sealed, Tls}},
      // Why sealing failed, a local error, tells more than an absent TLS port.
      {"sealing and TLS",
       {{Sealed, ldap::kLocalError}, {Tls, ldap::kServerDown}},
       0x8007203B,
       {Negotiated, Sealed, Tls}},
      // Another try would bring the account closer to its lockout.
      {"the password", {{Sealed, ldap::kInvalidCredentials}}, 0x8007052E, {Negotiated, Sealed}},
  };
  ldap::RecordedServer& server = ldap::TheRecordedServer();
  for (const auto& [refused, refusals, outcome, opened] : cases) {
    for (const auto& [write, call] : kPasswordWrites) {
      SCOPED_TRACE(std::string(refused) + " refused, " + write);
      server = {};
      Directory directory;
      const DirectoryEntry ann = OpenAnn(directory);
      server.refusals = refusals;

      EXPECT_EQ(call(ann).code(), outcome);
      std::vector<ldap::Protection> protections;
      for (const ldap::Endpoint& endpoint : server.opened) protections.push_back(endpoint.protection);
      EXPECT_EQ(protections, opened);
      for (const ldap::RecordedRequest& request : server.requests) EXPECT_EQ(request.protection, Tls);
      EXPECT_EQ(server.requests.size(), outcome == 0 ? 1u : 0u);
      if (protections.back() == Tls) {
        EXPECT_EQ(server.opened.back().port, 636);
      }
    }
  }
}

TEST(Writes, AnAttributeNameWithANulIsRefusedUnsent) {
  ldap::RecordedServer& server = ldap::TheRecordedServer();
  server = {};
  Directory directory;
  const DirectoryEntry ann = OpenAnn(directory);

  // Cut at the NUL, the name would be another attribute's.
  EXPECT_EQ(ann.Modify({Change::Replace(Text(u"title\0x", 7), Value::OfText(u"Pilot"))}).code(), 0x80070057);
  EXPECT_TRUE(server.requests.empty());
}

}  // namespace
}  // namespace vekt
