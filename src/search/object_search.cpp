#include "search/object_search.h"

#include "core/binds.h"
#include "core/row_loop.h"

namespace vekt {
namespace {

/// Sends the rows to the listener or, without one, adds them to `list`.
SearchEnd DeliverRows(const Session& session, Search search, const Names& attributes, const Listener* listener,
                      const ArrayList& list) {
  const auto convert = [&](const Row& row) { return getJNIColumnValues(session, row, attributes); };
  if (listener == nullptr) return ForEachRow(std::move(search), [&](const Row& row) { list.Add(convert(row)); });
  return ForEachRow(std::move(search), *listener, [&](const Row& row) { listener->AddRow(convert(row)); });
}

}  // namespace

std::optional<DirectoryEntry> ObjectSearch::OpenBase(TextView dn, TextNumberFormat failureLine) const {
  const Text path = PathOf(dn);
  Result<DirectoryEntry> base = Open(path);
  if (base) return *std::move(base);
  Log(kCourse, failureLine, path, base.error());
  return std::nullopt;
}

ArrayList ObjectSearch::GetObjects(const Text& container, const Names& attributes, const Text& filter,
                                   const std::optional<Listener>& listener) const {
  Log(kDetail, "Getting User..");
  ArrayList rows;
  const std::optional<DirectoryEntry> base = OpenBase(container);
  if (!base) return rows;

  const SearchOptions options = listener ? ReportSearchOptions(*listener) : SearchOptions();
  Log(kDetail, kFilterLine, filter);
  // A listener that wants the rows returned can stop the search only before it begins.
  const bool fillsList = !listener || (listener->IsReturnData() && !listener->IsCompleted());
  DeliverRows(*this, base->Find(filter, attributes, options), attributes, fillsList ? nullptr : &*listener, rows)
      .LogUnlessFinished("herror in GetObjects of getnextrow %0x");
  return rows;
}

void ObjectSearch::GetUser(const Text& container, const Names& attributes, const Text& clause,
                           const std::optional<Listener>& listener) const {
  Log(kDetail, "Getting User..");
  GetObjects(container, attributes, Concat(u"(&(objectCategory=person)(objectClass=user)", clause, u")"), listener);
}

std::optional<ArrayList> ObjectSearch::SearchCatalog(TextView dn, const Names& attributes, TextView filter,
                                                     LogLevel level) const {
  if (details().globalCatalogs.empty()) return std::nullopt;
  Log(level, "Getting User..");
  const auto [path, base] = OpenSslThenPlain(*this, {.service = Service::GlobalCatalog,
                                                     .host = details().globalCatalogs.front(),
                                                     .dn = dn,
                                                     .fallbackLine = "SSL bind not supported in GC %ws",
                                                     .logsWithoutSsl = true,
                                                     .barePathLine = "GC binding string: %ws",
                                                     .level = level});
  if (!base) {
    Log(level, kBindFailureLine, path, base.error());
    return std::nullopt;
  }

  Log(kDetail, kFilterLine, filter);
  ArrayList rows;
  DeliverRows(*this, base->Find(filter, attributes), attributes, nullptr, rows)
      .LogIfBrokenOff("herror in GetObjectsFromGC of getnextrow %0x", level);
  return rows;
}

ArrayList ObjectSearch::GetObjectsFromGC(const Text& dn, const Names& attributes, const Text& filter) const {
  const std::optional<ArrayList> rows = SearchCatalog(dn, attributes, filter, kDetail);
  if (!rows) return {};
  Log(kDetail, "total count of objs: %d", rows->Size());
  return *rows;
}

ArrayList ObjectSearch::GetForestObjectsFromGC(const Names& attributes, const Text& filter) const {
  return SearchCatalog({}, attributes, filter, kCourse).value_or(ArrayList());
}

ArrayList ObjectSearch::GetDeletedObjects(const Names& attributes, const Text& filter,
                                          const std::optional<Listener>& listener) const {
  const LogScope logged(kCourse, "Getting DeletedObjects Starts", "Getting DeletedObjects Finished");
  ArrayList rows;
  if (const Result<DirectoryEntry> base = OpenDeletedObjects(*this)) {
    DeliverRows(*this, base->Find(filter, attributes, {.showDeleted = true}), attributes,
                listener ? &*listener : nullptr, rows)
        .LogUnlessFinished("herror in GetDeletedObjects of getnextrow %0x");
  } else if (base.error() != hresult::kNoAttributeOrValue) {
    Log(kCourse, "Object Bind Failed,bind str: %ws,error code: %x", DeletedObjectsPath(*this), base.error());
  }
  return rows;
}

}  // namespace vekt
