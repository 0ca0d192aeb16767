// What the creation of a user and the change of a found one have in common.
#pragma once

#include "core/session.h"
#include "management/attribute_spec.h"
#include "management/failures.h"
#include "management/object_binds.h"

namespace vekt {

inline constexpr ContainerAccess kUserContainer{
    .keys = {.unreadable = u"tirn.user_mgmt.native.failure.access_container_no_read_permission",
             .other = u"tirn.user_mgmt.native.failure.access_container"},
    .failed = "BIND to container FAILED in create user & error code is : %x \n"};

inline constexpr Step kUserAttributeStep = AttributeStep(u"tirn.user_mgmt.native.warning.setting_attributes");

struct UserChanges {
  static UserChanges Read(const OptionalList& attributes, const OptionalList& flags, const OptionalList& terminal,
                          const OptionalList& winNT, const OptionalList& groups);

  AttributeSpecs attributes;
  FlagSpecs flags;
  TerminalSpecs terminal;
  WinNTSpecs winNT;
  Texts groups;
};

/// How the steps call the user.
struct UserNames {
  Text inEntries;
  Text inLog;
  Text account;
};

// Each step makes its own entries.
void ChangeFlags(const Session& session, const DirectoryEntry& user, const UserNames& names, const FlagSpecs& flags,
                 std::span<const Code> severe);
void ChangeTerminalSettings(const Session& session, const UserNames& names, const TerminalSpecs& settings);
Status ChangeWinNTFlags(const Session& session, const UserNames& names, const WinNTSpecs& flags);

}  // namespace vekt
