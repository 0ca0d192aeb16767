// The steps that the kinds of object share. Each kind has its own keys and words.
#pragma once

#include "core/session.h"
#include "management/attribute_spec.h"
#include "management/failures.h"
#include "management/membership.h"

namespace vekt {

struct ObjectChanges {
  static ObjectChanges Read(const OptionalList& attributes, const OptionalList& groups, const OptionalList& flags = {});

  AttributeSpecs attributes;
  Texts groups;
  FlagSpecs flags;
};

/// The lines around a change of groups. Both take the object's name.
struct GroupLines {
  TextFormat starting;
  TextFormat finished;
};

/// A new group logs the same words as a user.
inline constexpr GroupLines kUserGroupLines{"Starts Updating  Group object for the user: %ws  ",
                                            "Finished Updating Group object for the user: %ws  "};

Status ChangeGroups(const Session& session, const GroupLines& lines, const DirectoryEntry& object, TextView name,
                    const Texts& groups, Membership change = Membership::Join);

struct AttributeWrite {
  /// With the number of records and the object's name.
  NumberTextFormat starting;
  Step step;
  Status (*report)(const Session& session, const Step& step, TextView entryName, Status status) = ReportStep;
};

/// Writes the records and reports the outcome under `name`. Without records the outcome stays `previous`.
Status ChangeAttributes(const Session& session, const AttributeWrite& write, const DirectoryEntry& object,
                        TextView name, const AttributeSpecs& specs, const Status& previous = {});

/// What follows the creation of a contact or a computer.
struct Completion {
  GroupLines groups;
  AttributeWrite attributes;
  TextFormat startingFlags;
  TextView flagsKey;
  TextFormat finished;
};

/// Joins the groups, writes the attributes and changes the flags. Gives the outcome of the last.
Status CompleteObject(const Session& session, const Completion& completion, const DirectoryEntry& object, TextView name,
                      const ObjectChanges& changes);

/// The first two lines take the object's bind path.
struct DeletionLines {
  TextFormat starting;
  TextNumberFormat bindFailed;
  NumberFormat failed;
  PlainFormat succeeded;
};

/// Deletes the object and everything beneath it. A failure is "SEVERE" under the DN, without a key.
Status DeleteByName(const Session& session, const DeletionLines& lines, const Text& dn);

}  // namespace vekt
