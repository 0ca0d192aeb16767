#include "core/binds.h"
#include "domains/domain_config.h"
#include "platform/locator.h"

namespace vekt {
namespace {

constexpr TextFormat kFormedPathLine = "ldapPath PATH formed :: %ws";

bool IsGlobalCatalogReady(const Session& session, const Text& host) {
  const Bound root = OpenSslThenPlain(
      session,
      {.host = host, .dn = u"rootDSE", .attributes = {u"isGlobalCatalogReady"}, .barePathLine = kFormedPathLine});
  if (!root.entry) {
    Log(kCourse, "GC : Failed To connect to the server : %ws", host);
    return false;
  }

  const std::optional<Text> ready = root.entry->attributes().GetText(u"isGlobalCatalogReady");
  if (!ready) Log(kCourse, "GC : Failed To Get The isGlobalCatalogReady Property for the server : %ws", host);
  if (ready != u"TRUE") return false;
  Log(kCourse, "GC : Check : %s", *ready);
  return true;
}

/// The first server of the forest's sites that is ready.
ArrayList GetFirstGC(const Session& session) {
  constexpr NumberFormat kEndLine = "herror in GetFirstGC() of getnextrow %0x";
  Log(kCourse, "Getting GC Details Started");
  const Text path = session.PathOf(u"CN=Sites," + session.details().Require(u"CONFIGURATION_NAMING_CONTEXT"));
  Log(kCourse, kFormedPathLine, path);
  const Result<DirectoryEntry> sites = session.Open(path);
  if (!sites) {
    Log(kCourse, "GC : Failed To Open the Sites Container...%d", sites.error());
    return {};
  }

  Search servers = sites->Find(u"(objectClass=server)", {u"cn"});
  for (const Row& server : servers) {
    const std::optional<Text> host = server.GetText(u"cn");
    if (!host) continue;
    const bool isReady = IsGlobalCatalogReady(session, *host);
    Log(kCourse, "Is GC :: %d", isReady);
    if (!isReady) continue;
    Log(kCourse, "GC Name: %ws", *host);
    Log(kCourse, kEndLine, kOk);
    return ArrayList::Of(*host);
  }
  if (!servers.status().ok()) Log(kCourse, kEndLine, servers.status());
  return {};
}

}  // namespace

std::optional<Text> DomainConfig::GetNearestGC(const std::optional<Text>& domain) {
  Log(kCourse, "Getting Nearest Gc Started");
  const Result<LocatedController> located =
      LocateController({.computer = details().chosenDC, .domain = domain.value_or(Text()), .globalCatalog = true});
  if (located) return located->name;
  Log(kCourse, "Getting Nearest Gc Name failed.");
  return std::nullopt;
}

ArrayList DomainConfig::GetGCs() {
  const std::optional<Text> nearest = GetNearestGC(std::nullopt);
  return nearest ? ArrayList::Of(GetTextAfterLast(*nearest, u'\\')) : GetFirstGC(*this);
}

ArrayList DomainConfig::GetGCList(const ArrayList& hosts) {
  ArrayList ready;
  for (const JavaObject& host : hosts.ToVector<JavaObject>()) {
    if (IsGlobalCatalogReady(*this, host.As<Text>())) ready.Add(host);
  }
  return ready;
}

}  // namespace vekt
