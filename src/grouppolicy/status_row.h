#pragma once

#include "base/status.h"
#include "core/java/collections.h"

namespace vekt {

inline constexpr TextView kSomeErrorKey = u"tirn.mgmt.gpo_mgmt_some_err_occ";

/// How a change ended, as Java is told: "msgtype" and the message key under "msg".
struct StatusRow {
  static StatusRow Success(TextView key) { return {true, key}; }
  static StatusRow Error(TextView key) { return {false, key}; }
  /// A denial has a key of its own. After any other failure `logFailure` is called.
  static StatusRow OfWrite(const Status& written, TextView successKey, TextView errorKey, auto logFailure) {
    if (written.ok()) return Success(successKey);
    if (written == hresult::kAccessDenied) return Error(u"tirn.mgmt.common.statmsg.access_denied");
    logFailure();
    return Error(errorKey);
  }

  Properties ToProperties() const {
    Properties row;
    row.Put(u"msgtype", succeeded ? u"success" : u"error");
    if (!key.empty()) row.Put(u"msg", key);
    return row;
  }

  /// The row of one item of a list.
  Properties For(TextView itemKey, TextView item) const {
    Properties row = ToProperties();
    row.Put(itemKey, item);
    return row;
  }

  bool succeeded = false;
  TextView key;
};

}  // namespace vekt
