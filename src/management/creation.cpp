#include "management/creation.h"

#include "management/relative_name.h"

namespace vekt {
namespace {

TextView KeyFor(const Creation& creation, const Status& status) {
  for (const auto& [code, key] : creation.specificKeys) {
    if (status == code) return key;
  }
  return creation.failureKey;
}

}  // namespace

Result<DirectoryEntry> CreateChildObject(const Session& session, const Creation& creation,
                                         const DirectoryEntry& container, TextView name, Changes attributes) {
  attributes.insert(attributes.begin(), Change::Replace(u"objectClass", Value::OfText(creation.objectClass)));
  MgmtLog(kCourse, creation.starting, name);
  Result<DirectoryEntry> object = container.CreateChild(RelativeName(creation.rdnType, name), attributes);
  if (!object) return Fail(ReportCreationFailure(session, creation, name, object.error()));
  MgmtLog(kCourse, creation.created, name);
  return object;
}

Status ReportCreationFailure(const Session& session, const Creation& creation, TextView name, Status status) {
  session.errors().ReportWithText(name, Severity::Severe, status, KeyFor(creation, status));
  MgmtLog(kCourse, creation.failed, status);
  return status;
}

}  // namespace vekt
