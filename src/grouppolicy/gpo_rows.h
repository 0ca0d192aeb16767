// The rows of the reports on GPOs: the requested attributes as lists, and whatever a report computes.
#pragma once

#include "base/function_ref.h"
#include "core/java/listener.h"
#include "core/row_loop.h"

namespace vekt {

inline constexpr PlainFormat kGposFinishedLine = "Getting GPOs Finished";

struct GpoQuery {
  Text filter;
  /// The requested names.
  Names attributes;
  /// What the computed columns are made from: always read, and never shown.
  Names sources;
  /// Whether a row with "distinguishedName" lists the locations that link the GPO.
  bool withLinkedObjects = false;
};

/// Receives each GPO and its row so far.
using GpoVisitor = FunctionRef<void(const Row& gpo, const Properties& row)>;

/// A listener, if there is one, can stop the loop; it is the visitor that sends rows.
SearchEnd ForEachGpo(const Session& session, const DirectoryEntry& base, const GpoQuery& query,
                     const Listener* listener, GpoVisitor visit);
/// The same between the usual log lines.
void QueryGpos(const Session& session, const DirectoryEntry& base, const GpoQuery& query, const Listener& listener,
               NumberFormat brokenOff, GpoVisitor visit);

/// Makes the error entry, and the log line, of a search for GPOs that failed.
void ReportGpoSearchFailure(const Session& session, TextView filter, const Status& status);

/// Hands `take` the detail row of each GPO, and reports a failure. Its "gPCWQLFilter" holds the filter's identifier;
/// "owner" and "securityFilter" are computed when they are requested together with "nTSecurityDescriptor".
void FillGPODetails(const Session& session, const DirectoryEntry& base, GpoQuery query, const Listener* listener,
                    FunctionRef<void(const Properties&)> take);
/// The detail row of the first GPO that the filter finds, without its linked objects.
std::optional<Properties> FindGpoDetails(const Session& session, const DirectoryEntry& base, const Text& filter,
                                         const Names& attributes);

}  // namespace vekt
