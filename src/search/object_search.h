#pragma once

#include <cstdint>
#include <optional>

#include "core/java/listener.h"
#include "core/session.h"

namespace vekt {

/// The searches and counts behind the object pickers. Filters and clauses are Java's own and are passed on whole. A
/// failure is only logged, and leaves what was found until then.
class ObjectSearch : public Session {
 public:
  // Rows of the attributes that Java names: object_search.cpp. Without a listener they are returned.
  /// A listener may ask for the rows to be returned too.
  ArrayList GetObjects(const Text& container, const Names& attributes, const Text& filter,
                       const std::optional<Listener>& listener) const;
  void GetUser(const Text& container, const Names& attributes, const Text& clause,
               const std::optional<Listener>& listener) const;
  ArrayList GetObjectsFromGC(const Text& dn, const Names& attributes, const Text& filter) const;
  ArrayList GetForestObjectsFromGC(const Names& attributes, const Text& filter) const;
  ArrayList GetDeletedObjects(const Names& attributes, const Text& filter,
                              const std::optional<Listener>& listener) const;

  // Rows of names and identifiers: principal_search.cpp.
  void SearchUser(const Text& clause, const Listener& listener) const;
  void SearchSIDs(const Text& container, const Text& filter, const Listener& listener) const;
  /// The list stays empty: every principal goes to the listener.
  ArrayList GetSecurityPrincipals(const Listener& listener) const;
  void SearchADObjects(const Text& container, const Text& text, const Listener& listener) const;

  // rights_search.cpp.
  /// Sends the objects, parents before children, with one entry that fits all `templates` and names the trustee or one
  /// of its groups. An empty trustee, or an empty list, sets no condition.
  void SearchACE(const Text& container, const Text& trustee, const ArrayList& templates,
                 const Listener& listener) const;

  // object_counts.cpp.
  int32_t GetCount(const Text& container, const Text& filter) const;
  int32_t GetOneLevelCount(const Text& container, const Text& filter) const;
  /// The GUIDs, for Java to compare between controllers. Nothing when the container cannot be opened there.
  std::optional<ArrayList> GetMultiDCCount(const Text& container, const Text& controller, const Text& filter,
                                           bool oneLevel) const;
  int32_t GetDeletedMembers(const Text& filter, const Text& objectClass) const;

 private:
  static constexpr TextNumberFormat kBindFailureLine =
      "Error Occured while Binding to the LDAP Object %ws and the error code is : %x ";
  static constexpr TextFormat kFilterLine = "Search String is : %ws ";

  std::optional<DirectoryEntry> OpenBase(TextView dn, TextNumberFormat failureLine = kBindFailureLine) const;
  /// Nothing when there is no catalog to search.
  std::optional<ArrayList> SearchCatalog(TextView dn, const Names& attributes, TextView filter, LogLevel level) const;
  void QueryPrincipalRows(TextView container, TextView filter, const Listener& listener) const;
  int32_t CountValues(TextView container, TextView filter, Scope scope) const;
};

}  // namespace vekt
