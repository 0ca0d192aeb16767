#include "permissions/folders/share_discovery.h"

namespace vekt {
namespace {

constexpr Code kGroupNotFound = 0x800708AC;

Text BindPathOf(TextView server) { return Concat(u"WinNT://", server, u"/LanmanServer"); }

FoundShares AskNetworkApi(const Text& server, const ShareDiscovery& discovery) {
  LogTo(discovery.channel, kCourse, discovery.networkApiLine);
  shares::Listing listing = shares::List(server);
  if (!listing.end.ok()) LogTo(discovery.channel, kCourse, discovery.networkApiFailedLine, listing.end);
  std::erase_if(listing.shares, [](const shares::Share& share) { return share.type != shares::kDiskShare; });
  return {ShareSource::NetworkApi, server, std::move(listing.shares), listing.end};
}

}  // namespace

FoundShares DiscoverShares(const Session& session, const Text& server, const ShareDiscovery& discovery) {
  const ServerDetails& details = session.details();
  const LogChannel channel = discovery.channel;

  Text name = server;
  Result<shares::Listing> listing = shares::ListThroughWinNt(name, details.credentials);
  if (StatusOf(listing) == kGroupNotFound) {
    LogTo(channel, discovery.retryLevel, discovery.retryLine, listing.error(), server);
    listing = shares::ListThroughWinNt(name, {});
  }
  for (const ConnectionKey domain : {ConnectionKey(u"USER_DOMAIN_NAME"), ConnectionKey(u"DOMAIN_DNS_NAME")}) {
    if (listing) break;
    LogTo(channel, kCourse, discovery.serverFailedLine, server, listing.error());
    LogTo(channel, kCourse, discovery.pathFailedLine, BindPathOf(name), listing.error());
    name = Concat(server, u'.', details.Require(domain));
    LogTo(channel, kCourse, "Going to try with full name of the path: %ws", BindPathOf(name));
    listing = shares::ListThroughWinNt(name, details.credentials);
  }
  if (listing) return {ShareSource::WinNt, name, std::move(listing->shares), listing->end};

  LogTo(channel, kCourse, discovery.allFailedLine, BindPathOf(name), listing.error());
  const FoundShares none{.server = server, .end = listing.error()};
  return discovery.givesUpOnUnknownServer && none.IsServerUnknown() ? none : AskNetworkApi(server, discovery);
}

}  // namespace vekt
