// The LDAP controls that the directory layer sends and reads.
#pragma once

#include <cstdint>
#include <optional>

#include "base/bytes.h"
#include "platform/ldap.h"

namespace vekt::directory {

/// An empty cookie asks for the first page.
ldap::Control PagingControl(uint32_t pageSize, ByteView cookie);
ldap::Control SortControl(TextView attribute);
ldap::Control SecurityPartsControl(uint32_t parts);
ldap::Control ShowDeletedControl();
ldap::Control TreeDeleteControl();

/// What asks for the page after this reply: empty after the last page, nothing when the control is missing or
/// malformed.
std::optional<Bytes> NextPageCookie(const ldap::Controls& replyControls);

}  // namespace vekt::directory
