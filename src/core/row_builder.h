// Turns a directory object into the result row that Java receives: a Properties from each requested name that the
// object has to an ArrayList of its values. Reports differ in what they resolve and add, which is their RowPolicy.
#pragma once

#include <span>

#include "core/session.h"

namespace vekt {

/// What a row builder logs. A line that is left empty is not written.
struct RowLines {
  PlainFormat start;
  PlainFormat end;
  /// With the requested name: before the column is looked for, and when the row has it.
  TextFormat column;
  TextFormat columnFound;
  /// Around each value that is resolved.
  PlainFormat resolving;
  PlainFormat resolved;
  /// For a column that came in ranges. Each is followed by a line that names the range.
  PlainFormat rangedMember;
  PlainFormat rangedMemberOf;
  /// The level of the line on a range of 1,000 members, and the line on a range of any other size.
  LogLevel thousandMembersLevel = kDetail;
  TextNumberFormat otherMemberRange = "GetColumn hr3 with MembrRge2 %ws  is %x";
  /// Around the accounts that are added to "member".
  PlainFormat fillingPrimaryMembers;
  PlainFormat filledPrimaryMembers;
  NumberFormat photoWithoutGuid;
};

struct RowPolicy {
  /// The attributes whose values go through GetCommanName, and whether that may ask the global catalog.
  std::span<const TextView> resolved;
  bool allowsCatalog = false;

  /// "primaryGroupID" holds the group's name in place of its number.
  bool primaryGroupName = false;
  /// "memberOf" ends with the primary group; with `alwaysMemberOf` it is there even when it is empty.
  bool primaryGroupInMemberOf = false;
  bool alwaysMemberOf = false;
  /// "member" is always there, and ends with the accounts whose primary group this is.
  bool primaryMembers = false;
  /// A "member" that came in ranges is fetched whole. Every other attribute always is.
  bool allMembers = false;

  /// A photo is exported, and the row carries its path. The object's `objectGUID` must have been read.
  bool photos = false;
  /// The terminal-services names are filled in when they follow "sAMAccountName".
  bool terminalServices = false;
  /// "altRecipient" holds the common name, and "ForwardToMail" is added.
  bool forwardMail = false;
  /// "authOrig" and "unauthOrig" end with the groups whose members may, or may not, send.
  bool restrictionGroups = false;
  /// "manager_dn" and "managedBy_dn" give those attributes unresolved.
  bool dnPseudoNames = false;
  /// A dynamic distribution list whose filter and base are both requested gets its "member".
  bool dynamicLists = false;

  RowLines lines;
};

inline constexpr TextView kMembershipAttributes[] = {u"memberOf", u"member", u"managedBy"};

/// Resolves the membership attributes and adds nothing.
inline constexpr RowPolicy kMembershipRows{.resolved = kMembershipAttributes};

/// The rows of the reports and searches that run a loop of their own.
extern const RowPolicy kColumnValueRows;

/// The attribute that a pseudo name stands for; any other name as it is.
TextView AttributeBehind(TextView name);

Properties BuildRow(const Session& session, const Row& object, const Names& names, const RowPolicy& policy);

inline Properties getJNIColumnValues(const Session& session, const Row& object, const Names& names) {
  return BuildRow(session, object, names, kColumnValueRows);
}

}  // namespace vekt
