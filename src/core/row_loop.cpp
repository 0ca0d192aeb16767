/*
 * Drives a search row by row and tells how it ended. The callers pass a visitor; RunRowLoop builds
 * on this by testing each row, turning those that pass into result rows for the listener, and
 * logging the outcome and the total.
 */
#include "core/row_loop.h"

namespace vekt {

SearchEnd SearchEnd::Of(const Search& search) {
  // A status without an error becomes the default kNoMoreRows, so kOk is left free to mean that
  // the listener stopped the loop.
  return search.status().ok() ? SearchEnd() : SearchEnd{search.status().code()};
}

void SearchEnd::LogIfBrokenOff(NumberFormat line, LogLevel level) const {
  if (IsBrokenOff()) Log(level, line, code);
}

void SearchEnd::LogUnlessFinished(NumberFormat line) const {
  if (code != hresult::kNoMoreRows) Log(kCourse, line, code);
}

SearchEnd ForEachRow(Search search, FunctionRef<void(const Row&)> visit) {
  for (const Row& row : search) visit(row);
  return SearchEnd::Of(search);
}

SearchEnd ForEachRow(Search search, const Listener& listener, FunctionRef<void(const Row&)> visit) {
  // The listener is asked before each fetch, so no further row is requested once it is complete.
  while (!listener.IsCompleted()) {
    const Row* row = search.Next();
    if (row == nullptr) return SearchEnd::Of(search);
    visit(*row);
  }
  return {kOk};
}

SearchOptions ReportSearchOptions(const Listener& listener) {
  return {.scope = listener.IsExcludeChildOU() ? Scope::OneLevel : Scope::Subtree};
}

int32_t RunRowLoop(const Session& session, const DirectoryEntry& base, const RowLoop& loop, const Names& attributes,
                   const Listener& listener, FunctionRef<bool(const Row&)> test) {
  int32_t sent = 0;
  const SearchEnd end =
      ForEachRow(base.Find(loop.filter, attributes, ReportSearchOptions(listener)), listener, [&](const Row& row) {
        if (test(row)) {
          ++sent;
          // The same names serve the search and the row, so they must be real attribute names.
          listener.AddRow(BuildRow(session, row, attributes, *loop.policy));
          Log(kDetail, loop.rowSent);
        }
        Log(kDetail, loop.rowDone);
      });
  end.LogIfBrokenOff(loop.brokenOff);
  Log(kCourse, loop.total, sent);
  return sent;
}

}  // namespace vekt
