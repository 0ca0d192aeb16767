// The directory lists a primary group neither in `memberOf` nor in the group's `member`: an account only carries the
// group's relative identifier. These operations close that gap.
#pragma once

#include <optional>

#include "base/function_ref.h"
#include "base/lru_cache.h"
#include "core/session.h"

namespace vekt {

/// The common names of the primary groups that a call has met.
struct PrimaryGroupCache : LruCache<Sid, Text> {
  PrimaryGroupCache() : LruCache(100) {}
};

/// From the object's `objectSID` and `primaryGroupID`; nothing when it lacks either.
std::optional<Sid> PrimaryGroupSid(const Row& object);

/// Puts the common name of the object's primary group into `row` under "primaryGroupID".
void FillPrimaryGroupName(const Session& session, const Row& object, const Properties& row);

/// The record of a search row's primary group, as it is added to "memberOf". The row must be a user or a computer
/// and carry `objectClass`, `objectSID` and `primaryGroupID`.
std::optional<Properties> GetPrimaryGroup(const Session& session, const Row& row);
/// The same record without "objectSID", for an object of the session's domain that was read with `objectSID` and
/// `primaryGroupID`.
std::optional<Properties> GetPrimaryGroupOfObject(const Session& session, const Row& object);
/// The DN of the primary group of the object `dn`. `pathLine` is logged before that is opened.
std::optional<Text> GetPrimaryGroupDN(const Session& session, TextView dn, LogLevel level = kDetail,
                                      TextTextFormat pathLine = "GetPrimaryGroup-> LdapPath:%ws,Usrname:%ws");

/// Visits the accounts of the session's domain whose primary group this is.
void ForEachPrimaryGroupUser(const Session& session, const Sid& group, const Names& attributes,
                             FunctionRef<void(const Row&)> visit);
/// Adds a record of each to `list`: "distinguishedName", and those of "cn", "objectGUID" and "primaryGroupID" that
/// `attributes` names.
void FillPrimaryGroupUsers(const Session& session, const ArrayList& list, const Sid& group, const Names& attributes);
/// The same with "cn" and "objectGUID", for the group of a search row, which must carry `objectSID`.
void FillPrimaryGroupUsers(const Session& session, const ArrayList& list, const Row& group);

enum class MemberForm { CommonName, DistinguishedName, Sid };
/// Adds one String for each.
void FillPrimaryGroupUserNames(const Session& session, const ArrayList& list, const Sid& group, MemberForm form);

/// The `objectSID` of an opened group, for the operations above. A failure is logged.
std::optional<Sid> ReadGroupSid(const DirectoryEntry& group);

}  // namespace vekt
