// The property pages of everything but people and groups. See view.h for the shape of the result.
#pragma once

#include "core/session.h"

namespace vekt {

/// An object of any class, which has the tab "Object" alone.
Properties GetObjectTabs(const Session& session, const Text& guid, const Texts& tabs);
/// No tabs, but each of `attributes` with a list of its values. This alone reports a failed bind.
Properties GetObjectFromGUID(const Session& session, const Text& guid, const Names& attributes);

Properties GetComputerObject(const Session& session, const Text& guid, const Texts& tabs);
Properties GetOUObject(const Session& session, const Text& guid, const Texts& tabs);
Properties GetSharedFolderObject(const Session& session, const Text& guid, const Texts& tabs);
Properties GetPrinterObject(const Session& session, const Text& guid, const Texts& tabs);
Properties GetDomainDNSObject(const Session& session, const Text& guid, const Texts& tabs);

}  // namespace vekt
