/*
 * Reads one directory object and sorts its attributes into named tabs. The requested tabs' table
 * rows are first merged into one attribute list, the object is opened with that list, attributes
 * that came in ranges are completed, and each tab is then filled from the same row. A filler can
 * therefore count on an attribute only if its own tab lists it in `keys`, `aliases` or `needs`. A
 * failure is logged and leaves the view without tabs.
 */
#include "search/views/view.h"

#include <algorithm>

#include "base/dn.h"
#include "core/object_properties.h"

namespace vekt {
namespace {

constexpr char16_t kAccountName[] = u"sAMAccountName";

// The pointer leads into `kind.tabs`, so it holds only while that table lives unchanged. Of two
// tabs with the same name the first wins.
const Tab* FindTab(const ViewKind& kind, TextView name) {
  const auto found = std::ranges::find_if(kind.tabs, [&](const Tab& tab) { return EqualsIgnoreCase(tab.name, name); });
  return found == kind.tabs.end() ? nullptr : &*found;
}

// An attribute that several tabs share is asked for once, whatever its case. Names in `tabNames`
// that the kind lacks add nothing.
Names AttributesOf(const ViewKind& kind, const Texts& tabNames) {
  Names attributes;
  const auto add = [&](TextView name) {
    if (!ContainsIgnoreCase(attributes, name)) attributes.emplace_back(name);
  };
  if (!kind.accountLine.empty()) add(kAccountName);
  for (const Tab& tab : kind.tabs) {
    if (!ContainsIgnoreCase(tabNames, tab.name)) continue;
    std::ranges::for_each(tab.keys, add);
    std::ranges::for_each(tab.aliases, add, &Alias::attribute);
    std::ranges::for_each(tab.needs, add);
  }
  return attributes;
}

/// An attribute whose later ranges cannot be fetched is left out: a part of it would pass for the whole.
Row WithAllValues(const DirectoryEntry& entry) {
  Row row{.dn = entry.dn()};
  // The loop takes a copy, so completing the values and moving them into the row leaves the
  // entry's own attribute as it was.
  for (Attribute attribute : entry.attributes().attributes) {
    if (entry.ReadRemainingValues(attribute).ok()) row.attributes.push_back(std::move(attribute));
  }
  return row;
}

void FillTab(const Tab& tab, const ViewedObject& object, const Text& path, const Properties& values) {
  Log(kCourse, tab.start);
  Log(kCourse, tab.startWithPath, path);
  for (const Text& key : tab.keys) PutAttributeProperty(object.row, values, key);
  for (const Alias& alias : tab.aliases) {
    // Without a value the alias key is left out, not put as an empty text.
    if (const std::optional<Text> value = object.row.GetText(alias.attribute)) values.Put(alias.key, *value);
  }
  if (tab.fill != nullptr) tab.fill(object, values);
  Log(kCourse, tab.endWithPath, path);
  Log(kCourse, tab.end);
}

Status FillView(const Session& session, const ViewKind& kind, const Text& path, const Texts& tabNames,
                const Properties& view) {
  const Result<DirectoryEntry> entry = session.Open(path, AttributesOf(kind, tabNames));
  if (!entry) return entry.error();
  // This test and the one above must stay ahead of the first `Put`: the caller returns `view` even
  // after a failure, and it has to be empty then.
  if (!entry->attributes().HasClass(kind.objectClass)) return hresult::kNoInterface;

  const Row row = WithAllValues(*entry);
  Log(kCourse, kind.accountLine, row.GetText(kAccountName));
  for (const Text& name : tabNames) {
    Log(kCourse, kind.tabLine, name);
    const Properties values;
    if (const Tab* tab = FindTab(kind, name)) FillTab(*tab, {session, *entry, row}, path, values);
    view.Put(name, values);
  }
  return kOk;
}

}  // namespace

Properties ReadView(const Session& session, const ViewKind& kind, const Text& path, const Texts& tabNames) {
  Log(kCourse, kind.start, path);
  Properties view;
  if (const Status status = FillView(session, kind, path, tabNames, view); !status.ok()) {
    Log(kCourse, kind.failureWithPath, path, status);
    Log(kCourse, kind.failure, status);
  }
  Log(kCourse, kind.end, path);
  return view;
}

Properties ReadViewByGuid(const Session& session, const ViewKind& kind, TextView guid, const Texts& tabNames) {
  return ReadView(session, kind, session.PathOf(GuidName(guid)), tabNames);
}

}  // namespace vekt
