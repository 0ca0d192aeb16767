// The loop over a search's rows, with the protocol that lets a listener stop it between any two.
#pragma once

#include <cstdint>

#include "base/function_ref.h"
#include "core/java/listener.h"
#include "core/row_builder.h"
#include "core/session.h"

namespace vekt {

/// How a row loop ended.
struct SearchEnd {
  /// hresult::kNoMoreRows after the last row, kOk when the listener stopped it, otherwise why it broke off.
  Code code = hresult::kNoMoreRows;

  /// Of a search that has given its last row.
  static SearchEnd Of(const Search& search);

  bool IsBrokenOff() const { return code != hresult::kNoMoreRows && code != kOk; }
  void LogIfBrokenOff(NumberFormat line, LogLevel level = kCourse) const;
  /// Also when the listener stopped it, and then with the code 0.
  void LogUnlessFinished(NumberFormat line) const;
};

SearchEnd ForEachRow(Search search, FunctionRef<void(const Row&)> visit);
/// Asks the listener before the first row and after each whether it is complete.
SearchEnd ForEachRow(Search search, const Listener& listener, FunctionRef<void(const Row&)> visit);

/// The subtree, or one level when the listener excludes child OUs.
SearchOptions ReportSearchOptions(const Listener& listener);

/// A report that decides row by row which objects it sends.
struct RowLoop {
  TextView filter;
  const RowPolicy* policy = &kColumnValueRows;
  /// With the code of a search that broke off, and with the number of rows sent.
  NumberFormat brokenOff;
  NumberFormat total;
  /// Details: after a row that was sent, and after every row.
  PlainFormat rowSent;
  PlainFormat rowDone;
};

/// Searches below `base` and sends the rows that pass `test`, which sees the requested attributes only. Gives the
/// number of rows sent.
int32_t RunRowLoop(const Session& session, const DirectoryEntry& base, const RowLoop& loop, const Names& attributes,
                   const Listener& listener, FunctionRef<bool(const Row&)> test);

}  // namespace vekt
