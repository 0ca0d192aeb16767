// The tabs, and parts of tabs, that several kinds of object have.
#pragma once

#include "search/views/view.h"

namespace vekt {

Tab ObjectTab();
Tab ManagedByTab();
/// "Groups": the common names of the groups in `memberOf`.
Tab GroupsTab();
/// The same, and "PrimaryGroup" for an object that has one.
Tab AccountGroupsTab();

/// One key for each flag of `userAccountControl`, if that was read.
void FillAccountControlFlags(const ViewedObject& object, const Properties& tab);

}  // namespace vekt
