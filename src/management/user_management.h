#pragma once

#include <optional>

#include "core/session.h"
#include "management/attribute_spec.h"
#include "management/echo.h"

namespace vekt {

/// The management of users, and the base of the other management handlers. An operation of several steps goes on
/// after a failed one, undoes nothing and returns the outcome of the last; earlier failures travel as error entries.
class UserManagement : public HandlerBase {
 public:
  // user_creation.cpp
  Status AddUser(const Text& container, const Text& name, const Text& logonName, const Text& password,
                 const OptionalList& attributes, const OptionalList& flags, const OptionalList& terminal,
                 const OptionalList& winNT, const OptionalList& groups, const OptionalList& displayName,
                 const std::optional<Text>& dialIn, const Text& principalName);

  // The user that a filter matches: user_search.cpp.
  Status SearchAndModifyUser(const Text& container, const Text& filter, const std::optional<Text>& password,
                             const OptionalList& attributes, const OptionalList& flags, const OptionalList& terminal,
                             const OptionalList& winNT, const OptionalList& groups, bool clearGroups, bool skipDialIn);
  Status SearchAndModifyUserCSV(const Text& container, const Text& filter, const std::optional<Text>& password,
                                const OptionalList& attributes, const OptionalList& flags, const OptionalList& terminal,
                                const OptionalList& winNT, const OptionalList& groups, const Properties& options);

  // Users that Java knows by SID: user_modification.cpp.
  Status ModifyUser(const std::optional<Text>& sid, const std::optional<Text>& guid,
                    const std::optional<Text>& winNTName, const OptionalList& attributes, const OptionalList& flags,
                    const OptionalList& winNT, const EchoNames& names, const EchoListener& listener);
  Status SetPassword(const Text& sid, const Text& password);
  Status UpdateUserProperties(const Text& sid, const EchoNames& names, const EchoListener& listener);
  void UpdateUsers(const OptionalList& sids, const EchoNames& names, const EchoListener& listener);
  void UpdateUser(const std::optional<Text>& sid, const EchoNames& names, const EchoListener& listener);

  // Objects of any class: moves.cpp and deletion.cpp.
  Status MoveObject(const Text& dn, const Text& target);
  Status ModifyUserFullName(const Text& dn, const Text& newName, const EchoNames& names, const EchoListener& listener,
                            const std::optional<Text>& type);
  Status DeleteUser(const Text& dn);

  // account_checks.cpp. Any failure answers false or 0, without an entry.
  bool CheckUserMustChangePassword(const Text& sid);
  bool PasswordNeverExpires(const Text& sid);
  bool CantChangePassword(const Text& accountName);
  int32_t GetUserFlags(const Text& accountName);
  bool GetUserCantChangePwd(const Text& dn);

  // default_descriptor.cpp
  Status RestoreDefaultSecurityDescriptor(const Text& sid);

  // single_attributes.cpp
  void SetLogonHours(const Text& sid, const Bytes& hours, const EchoNames& names, const EchoListener& listener);
  void SetPhoto(const Text& sid, const std::optional<Bytes>& photo, int32_t length, const Text& attribute);
  std::optional<Text> SetConsistencyGuid(const Text& container, const Text& filter);
  /// The server manages mailboxes itself: these two bind the user and log.
  void CreateMailBox(const Text& sid);
  void DeleteMailBox2003(const Text& sid);
};

}  // namespace vekt
