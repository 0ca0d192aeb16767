#include "core/query_values.h"

#include "core/references.h"
#include "core/row_loop.h"
#include "core/values.h"

namespace vekt {
namespace {

constexpr NumberFormat kEndLine = "herror in GetQueryValues of getnextrow %0x";

/// "managedBy" is resolved when there is a session to do it.
Properties QueryRow(const Row& object, const Names& names, GuidBraces braces, const Session* session) {
  Properties row;
  for (const Text& name : names) {
    const Attribute* column = object.Find(name);
    if (column == nullptr) continue;
    const ArrayList list;
    for (Text& value : ConvertADValue(*column)) {
      if (EqualsIgnoreCase(name, u"lDAPDisplayName")) list.Add(ToLower(value));
      if (braces == GuidBraces::Stripped && EqualsIgnoreCase(name, u"objectGUID")) {
        value = WithoutBraces(std::move(value));
      }
      if (session != nullptr && EqualsIgnoreCase(name, u"managedBy")) {
        GetCommanName(*session, list, {}, value);
      } else {
        list.Add(value);
      }
    }
    row.Put(name, list);
  }
  return row;
}

}  // namespace

void GetQueryValues(const Session& session, const DirectoryEntry& base, const Names& attributes, TextView filter,
                    const Listener& listener, GuidBraces braces) {
  const SearchOptions options = ReportSearchOptions(listener);
  Log(kDetail, "Search String is-> : %ws ", filter);
  const SearchEnd end = ForEachRow(base.Find(filter, attributes, options), listener, [&](const Row& row) {
    listener.AddRow(QueryRow(row, attributes, braces, &session));
  });
  end.LogUnlessFinished(kEndLine);
}

ArrayList GetQueryValues(const DirectoryEntry& base, const Names& attributes, TextView filter, GuidBraces braces) {
  ArrayList rows;
  const SearchEnd end = ForEachRow(base.Find(filter, attributes),
                                   [&](const Row& row) { rows.Add(QueryRow(row, attributes, braces, nullptr)); });
  end.LogIfBrokenOff(kEndLine);
  return rows;
}

}  // namespace vekt
