#pragma once

#include "platform/directory/row.h"
#include "platform/directory/schema.h"
#include "platform/ldap.h"

namespace vekt::directory {

/// Types the entry's attributes, drops those without values, and folds a range into its attribute.
Row ToTypedRow(ldap::Entry entry, const Schema& schema);

}  // namespace vekt::directory
