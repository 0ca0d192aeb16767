// A group's members as its tabs list them under "MemberList": those of `member`, and then the accounts whose primary
// group it is. The key is missing when `member` cannot be read. Each filler needs the group's `objectSID`.
#pragma once

#include "search/views/view.h"

namespace vekt {

inline constexpr TextView kMemberListKey = u"MemberList";

void FillMemberNames(const ViewedObject& group, const Properties& tab);
void FillMemberSids(const ViewedObject& group, const Properties& tab);
/// A member that is a group is replaced by its own members. Whoever is reached in two ways is listed twice.
void FillNestedMemberSids(const ViewedObject& group, const Properties& tab);

}  // namespace vekt
