// The types of attributes.
#pragma once

#include <optional>
#include <span>

#include "base/text_set.h"
#include "platform/directory/row.h"
#include "platform/ldap.h"

namespace vekt::directory {

/// What one call knows of a forest's attributes. It starts with the commonest ones of the base schema, whose syntax
/// cannot change, so that most calls need no lookup.
class Schema {
 public:
  /// Nothing for a name that has yet to be looked up. Options are ignored.
  std::optional<ValueType> TypeOf(TextView name) const;

  /// The names to look up before `entries` can be typed. When there are any, the rest of `requested` comes along, so
  /// that later entries need no further lookup.
  Names Missing(std::span<const ldap::Entry> entries, const Names& requested) const;

  static ldap::SearchRequest LookupRequest(const Text& schemaContext, std::span<const Text> names);
  /// Takes the rows that the request for `names` found. A name without one is provider-specific from now on.
  void Learn(std::span<const Text> names, std::span<const Row> definitions);

 private:
  TextMap<ValueType> learned_;
};

/// The schema does not define the attributes of the root DSE.
ValueType RootDseTypeOf(TextView name);

}  // namespace vekt::directory
