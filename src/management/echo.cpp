#include "management/echo.h"

#include "core/row_builder.h"

namespace vekt {

void SendObjectToListener(const Session& session, const DirectoryEntry& object, const EchoNames& attributes,
                          const EchoListener& listener) {
  if (!listener) return;
  const bool completed = listener->IsCompleted();
  MgmtLog(kCourse, "Checking isCompleted : %d ", completed);
  if (completed) return;

  const Names names = attributes.value_or(Names());
  for (const Row& row : object.Find(u"(&(objectClass=*))", names, {.scope = Scope::Base, .pageSize = 0})) {
    listener->AddRow(getJNIColumnValues(session, row, names));
    if (listener->IsCompleted()) return;
  }
}

void SendObjectAt(const Session& session, TextView path, const EchoNames& attributes, const EchoListener& listener) {
  if (const Result<DirectoryEntry> object = session.Open(path)) {
    SendObjectToListener(session, *object, attributes, listener);
  }
}

}  // namespace vekt
