/*
 * Turns the options of a report into the filters that its code asks. One table maps option keys to
 * object classes for ObjectTypeFilter, and one reader fills the entry kinds for both ExcludeFilter
 * and ShowOnlyFilter, so these two understand the same keys. Each flag goes through IsPropertySet,
 * which treats missing options like a map without the key.
 */
#include "permissions/report_options.h"

#include <algorithm>

namespace vekt {
namespace {

struct AdmittedClass {
  TextView option;
  TextView objectClass;
};

// An option may stand in several rows: ShowOUsOnly alone admits organizationalUnit, container and
// builtinDomain.
constexpr AdmittedClass kAdmittedClasses[] = {
    {u"ShowUsersOnly", u"user"},        {u"ShowGroupsOnly", u"group"},           {u"ShowComputersOnly", u"computer"},
    {u"ShowContactsOnly", u"contact"},  {u"ShowOUsOnly", u"organizationalUnit"}, {u"ShowOUsOnly", u"container"},
    {u"ShowOUsOnly", u"builtinDomain"},
};

EntryKinds ReadEntryKinds(const std::optional<Properties>& options) {
  return {.orphanedPermissions = IsPropertySet(options, u"OrphanedPermissions"),
          .parentFolderPermissions = IsPropertySet(options, u"ParentFolderPermissions"),
          .ownerPermissions = IsPropertySet(options, u"OwnerPermissions"),
          .inheritedPermissions = IsPropertySet(options, u"InheritedPermissions"),
          .hiddenFolders = IsPropertySet(options, u"HiddenFolders"),
          .selectedPermissions = options ? options->Find<Properties>(u"SelectedPermissions") : std::nullopt};
}

}  // namespace

bool IsPropertySet(const std::optional<Properties>& options, TextView key) {
  return options && options->ContainsKey(key);
}

ObjectTypeFilter ObjectTypeFilter::Read(const std::optional<Properties>& options) {
  ObjectTypeFilter filter;
  for (const auto& [option, objectClass] : kAdmittedClasses) {
    // Options add up: ShowUsersOnly with ShowGroupsOnly admits both users and groups. The stored
    // views point at the table's literals, so the filter does not depend on the lifetime of
    // `options`.
    if (IsPropertySet(options, option)) filter.classes_.push_back(objectClass);
  }
  return filter;
}

bool ObjectTypeFilter::Admits(const Row& object) const {
  return classes_.empty() || std::ranges::count(classes_, object.MostSpecificClass()) != 0;
}

ExcludeFilter ExcludeFilter::Read(const std::optional<Properties>& options) { return {ReadEntryKinds(options)}; }

ShowOnlyFilter ShowOnlyFilter::Read(const std::optional<Properties>& options) {
  return {ReadEntryKinds(options), IsPropertySet(options, u"EffectivePermissions")};
}

}  // namespace vekt
