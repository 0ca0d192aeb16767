/*
 * Looks up SIDs on simulated machines, which are folders of text files found through an
 * environment variable. Since each machine has its own name for the same SID, the name in the
 * answer shows which one was asked. Scripted failures then show what the session remembers and
 * when it stops asking.
 */
#include "core/account_lookup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/well_known_sids.h"

namespace vekt {
namespace {

const Sid kOperator(5, {21, 1, 2, 3, 1001});

/// Three machines, each with a name of its own for one SID.
class AccountLookup : public testing::Test {
 protected:
  AccountLookup() {
    // mkdtemp fills in the X characters of folder_ in place, so the later uses of folder_ see the
    // real path.
    setenv("VEKT_MACHINES", mkdtemp(folder_.data()), 1);
    for (const std::string host : {"localhost", "dc", "files"}) {
      Write(host, "accounts", "S-1-5-21-1-2-3-1001=1,CORP\\on-" + host);
    }
    session_.details().chosenDC = u"dc";
  }

  ~AccountLookup() override {
    unsetenv("VEKT_MACHINES");
    std::filesystem::remove_all(folder_);
  }

  void Write(const std::string& host, const std::string& file, const std::string& line) const {
    std::filesystem::create_directory(folder_ + "/" + host);
    // Opening the stream empties the file, so writing an empty line to failures withdraws the
    // scripted failure.
    std::ofstream(folder_ + "/" + host + "/" + file) << line << '\n';
  }

  std::string folder_ = testing::TempDir() + "machines-XXXXXX";
  Session session_;
};

TEST_F(AccountLookup, TheStatusChoosesTheMachine) {
  EXPECT_EQ(LookupSid(session_, kOperator), (Account{kOperator, u"on-dc", u"CORP", AccountType::User}));
  session_.details().accountLookupStatus = AccountLookupStatus::Local;
  EXPECT_EQ(NameOrSid(LookupSid(session_, kOperator), kOperator), u"on-localhost");
  EXPECT_EQ(NameOrSid(LookupSidOn(session_, u"files", kOperator), kOperator), u"on-files");
  // An empty machine name means the chosen DC, even while the status is Local.
  EXPECT_EQ(NameOrSid(LookupSidOn(session_, u"", kOperator), kOperator), u"on-dc");
  // An unknown status permits no lookup, so the SID's own text is returned, although this machine
  // answered before.
  session_.details().accountLookupStatus = AccountLookupStatus{7};
  EXPECT_EQ(NameOrSid(LookupSidOn(session_, u"files", kOperator), kOperator), u"S-1-5-21-1-2-3-1001");
}

TEST_F(AccountLookup, RemembersAnswersButNotPassingFailures) {
  Write("dc", "failures", "accounts.lookupSid\t1722");
  EXPECT_FALSE(LookupSid(session_, kOperator));
  Write("dc", "failures", "");
  EXPECT_TRUE(LookupSid(session_, kOperator));
  // The machine fails again, so the answer below can only come from memory. The first failure,
  // code 1722 for an unavailable server, was not remembered, or the second lookup would have
  // failed.
  Write("dc", "failures", "accounts.lookupSid\t1722");
  EXPECT_TRUE(LookupSid(session_, kOperator));
}

TEST_F(AccountLookup, ADenialTurnsLookupsOffUnlessItWasAskedQuietly) {
  // The denial is limited to one SID, so other lookups still work until the status changes.
  Write("dc", "failures", "accounts.lookupSid\t5\tS-1-1-0");
  EXPECT_FALSE(LookupSidQuietly(session_, well_known::Everyone()));
  EXPECT_TRUE(LookupSid(session_, kOperator));

  EXPECT_EQ(StatusOf(LookupSid(session_, well_known::Everyone())).code(), win32::kAccessDenied);
  EXPECT_EQ(session_.details().accountLookupStatus, AccountLookupStatus::Disabled);
  // This SID was found a moment ago and its lookup is not scripted to fail, so it is the Disabled
  // status that refuses it.
  EXPECT_FALSE(LookupSid(session_, kOperator));
}

}  // namespace
}  // namespace vekt
