#include "management/relative_name.h"

#include "base/digits.h"
#include "base/dn.h"

namespace vekt {
namespace {

/// The length of the escape that `text` starts with; 0 when it starts with none.
size_t EscapeLength(TextView text) {
  constexpr TextView kEscapable = u",+\"\\<>;=# /";
  if (text.size() < 2 || text.front() != u'\\') return 0;
  if (kEscapable.contains(text[1])) return 2;
  return LeadingHexByte(text.substr(1)) ? 3 : 0;
}

}  // namespace

Text RelativeName(TextView type, TextView name) {
  Text rdn = Concat(type, u"=");
  for (size_t at = 0; at < name.size();) {
    if (const size_t length = EscapeLength(name.substr(at)); length != 0) {
      rdn += name.substr(at, length);
      at += length;
      continue;
    }
    const bool isInnerBlank = name[at] == u' ' && at != 0 && at + 1 != name.size();
    rdn += isInnerBlank ? Text(u" ") : EscapeRdnValue(name.substr(at, 1));
    ++at;
  }
  return rdn;
}

}  // namespace vekt
