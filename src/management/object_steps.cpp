#include "management/object_steps.h"

#include "management/attribute_writes.h"
#include "management/flag_writes.h"
#include "management/object_binds.h"

namespace vekt {
namespace {

Status DeleteTreeAt(const Session& session, const DeletionLines& lines, const Text& path) {
  MgmtLog(kCourse, lines.starting, path);
  const Result<DirectoryEntry> object = session.Open(path);
  if (!object) {
    MgmtLog(kCourse, lines.bindFailed, path, object.error());
    return object.error();
  }

  Status status = object->DeleteTree();
  if (status.ok()) {
    MgmtLog(kCourse, lines.succeeded);
  } else {
    MgmtLog(kCourse, lines.failed, status);
  }
  return status;
}

}  // namespace

ObjectChanges ObjectChanges::Read(const OptionalList& attributes, const OptionalList& groups,
                                  const OptionalList& flags) {
  return {.attributes = ReadSpecs<AttributeSpec>(attributes),
          .groups = ReadTexts(groups),
          .flags = ReadSpecs<FlagSpec>(flags)};
}

Status ChangeGroups(const Session& session, const GroupLines& lines, const DirectoryEntry& object, TextView name,
                    const Texts& groups, Membership change) {
  MgmtLog(kCourse, lines.starting, name);
  Status status = UpdateGroupMembership(session, object, groups, change);
  MgmtLog(kCourse, lines.finished, name);
  return status;
}

Status ChangeAttributes(const Session& session, const AttributeWrite& write, const DirectoryEntry& object,
                        TextView name, const AttributeSpecs& specs, const Status& previous) {
  if (specs.empty()) return previous;
  return write.report(session, write.step, name, WriteAttributes(object, specs, write.starting, name));
}

Status CompleteObject(const Session& session, const Completion& completion, const DirectoryEntry& object, TextView name,
                      const ObjectChanges& changes) {
  GoOnAfter(ChangeGroups(session, completion.groups, object, name, changes.groups));
  GoOnAfter(ChangeAttributes(session, completion.attributes, object, name, changes.attributes));

  MgmtLog(kCourse, completion.startingFlags, name);
  Status status =
      ReportStep(session, FlagStep(completion.flagsKey), name, ModifyAttributeValues(object, changes.flags));
  MgmtLog(kCourse, completion.finished, name);
  return status;
}

Status DeleteByName(const Session& session, const DeletionLines& lines, const Text& dn) {
  RequireDN(dn);
  return ReportIfFailed(session, dn, DeleteTreeAt(session, lines, session.PathOf(dn)));
}

}  // namespace vekt
