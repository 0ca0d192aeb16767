// Canonical names ("corp.com/Users/Ann"), which rows call "FQDN".
#pragma once

#include "core/java/listener.h"
#include "core/session.h"

namespace vekt {

/// The DN itself, after a log line, when the chosen controller cannot translate it.
Text GetFQDN(const Session& session, TextView dn);
/// Puts "FQDN", as a String or as a list of one; "-" when there is none.
void FillFQDN(const Session& session, TextView dn, const Properties& row);
void FillFQDNList(const Session& session, TextView dn, const Properties& row);
/// The same without a request for an object that was read with `canonicalName`.
void FillFQDNList(const Session& session, const Row& object, const Properties& row);

/// What AddObjectRow needs of an object. Ask for these in the search that finds it, and its row costs no request.
Names ObjectRowAttributes();
/// Sends the object's "name", "objectClass", "distinguishedName" and "FQDN".
void AddObjectRow(const Session& session, const Row& object, const Listener& listener);

}  // namespace vekt
