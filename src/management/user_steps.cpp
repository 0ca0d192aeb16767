#include "management/user_steps.h"

#include "management/flag_writes.h"
#include "management/remote_access.h"

namespace vekt {

UserChanges UserChanges::Read(const OptionalList& attributes, const OptionalList& flags, const OptionalList& terminal,
                              const OptionalList& winNT, const OptionalList& groups) {
  return {.attributes = ReadSpecs<AttributeSpec>(attributes),
          .flags = ReadSpecs<FlagSpec>(flags),
          .terminal = ReadSpecs<TerminalSpec>(terminal),
          .winNT = ReadSpecs<WinNTSpec>(winNT),
          .groups = ReadTexts(groups)};
}

void ChangeFlags(const Session& session, const DirectoryEntry& user, const UserNames& names, const FlagSpecs& flags,
                 std::span<const Code> severe) {
  MgmtLog(kCourse, "Setting Modifyiattributes to the user %ws ", names.inLog);
  GoOnAfter(ReportStep(session, FlagStep(kAccountPropertiesKey, severe), names.inEntries,
                       ModifyAttributeValues(user, flags)));
}

void ChangeTerminalSettings(const Session& session, const UserNames& names, const TerminalSpecs& settings) {
  MgmtLog(kCourse, "Starts Setting the terminal attributes to the user %ws", names.inLog);
  SetTerminalServiceAttributes(session, names.account, settings);
  MgmtLog(kCourse, "Finished Setting the terminal attributes to the user %ws ", names.inLog);
}

Status ChangeWinNTFlags(const Session& session, const UserNames& names, const WinNTSpecs& flags) {
  MgmtLog(kCourse, "Starts Setting WinNT attributes to the user %ws", names.inLog);
  Status status = ModifyWinNTAttributes(session, names.inEntries, names.account, flags);
  MgmtLog(kCourse, "Finished Setting WinNT attributes to the user %ws ", names.inLog);
  return status;
}

}  // namespace vekt
