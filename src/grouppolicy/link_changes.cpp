#include <array>
#include <utility>

#include "grouppolicy/gp_link.h"
#include "grouppolicy/gpo_directory.h"
#include "grouppolicy/gpo_management.h"
#include "grouppolicy/status_row.h"

namespace vekt {
namespace {

constexpr TextView kRemovedKey = u"tirn.mgmt.gpo_mgmt_rem_link_suc";
constexpr TextView kNotRemovedKey = u"tirn.mgmt.gpo_mgmt_prob_in_rem_gpo_link";
constexpr TextView kNotLinkedKey = u"tirn.mgmt.gpo_mgmt_prob_in_link_gpos";

constexpr NumberTextFormat kNoLocationLine = "Error: Not Binded to Location: %0x and ldapQueryStr is %ws\n";
constexpr NumberTextFormat kNoLinksLine = "Error in getting gplink: %0x and ldapQueryStr is %ws\n";

/// What an operation says of its write.
struct WriteTexts {
  TextView successKey;
  TextView errorKey;
  LogLevel level = kDetail;
  FormatString<ArgKind::Number, ArgKind::String, ArgKind::String> failureLine =
      "Error in setting new gpo links: %0x and ldapquerystr is %ws and tried to set %ws\n";
};

struct ModeRule {
  LinkOption bit;
  bool on;
  TextView successKey;
  TextView alreadyKey;
};

/// In the order of LinkMode.
constexpr std::array<ModeRule, 4> kModeRules{{
    {kLinkDisabled, true, u"tirn.mgmt.gpo_mgmt_suc_disabled_link", u"tirn.mgmt.gpo_mgmt_already_disabled"},
    {kLinkDisabled, false, u"tirn.mgmt.gpo_mgmt_suc_enabled_link", u"tirn.mgmt.gpo_mgmt_already_enabled"},
    {kLinkEnforced, true, u"tirn.mgmt.gpo_mgmt_suc_enf_link", u"tirn.mgmt.gpo_mgmt_already_enforced"},
    {kLinkEnforced, false, u"tirn.mgmt.gpo_mgmt_suc_not_enf_link", u"tirn.mgmt.gpo_mgmt_already_not_enforced"},
}};

/// An opened location. Its links are always those that the directory holds: a change that failed leaves no trace.
class Location {
 public:
  /// With `noLinksLine`, a location that shows no `gPLink` is a failure too; without, its links are the empty text.
  static std::optional<Location> Open(const Session& session, TextView guid, NumberTextFormat noLocationLine,
                                      NumberTextFormat noLinksLine = {}) {
    const Text path = PathOfGuid(session, guid);
    const Result<DirectoryEntry> entry = session.Open(path, {kGpLinkAttribute});
    if (!entry) {
      Log(kCourse, noLocationLine, entry.error(), path);
      return std::nullopt;
    }
    const std::optional<Text> links = entry->attributes().GetText(kGpLinkAttribute);
    if (!links && !noLinksLine.empty()) {
      Log(kCourse, noLinksLine, hresult::kPropertyNotFound, path);
      return std::nullopt;
    }
    if (links) Log(kDetail, "gplink of %ws is %ws\n", path, *links);
    return Location(path, *entry, GpLink(links.value_or(u"")));
  }

  const Text& path() const { return path_; }
  const GpLink& links() const { return links_; }

  StatusRow Write(const GpLink& links, const WriteTexts& texts, Change::Kind kind = Change::Kind::Replace) {
    const Status written = entry_.Modify({{kind, kGpLinkAttribute, {Value::OfText(links.value())}}});
    if (written.ok()) links_ = links;
    return StatusRow::OfWrite(written, texts.successKey, texts.errorKey,
                              [&] { Log(texts.level, texts.failureLine, written, path_, links.value()); });
  }

  StatusRow Switch(TextView gpoPath, const ModeRule& rule) {
    const std::optional<LinkEntry> entry = Find(gpoPath, kDetail);
    if (!entry) return StatusRow::Error(u"tirn.mgmt.gpo_mgmt_already_removed");

    const std::optional<LinkOption> option = entry->Option();
    if (!option) {
      Log(kDetail, "Unexpected state of link is present: %wc in ldapquerystr %ws\n", entry->optionText, path_);
    }
    if (!option || entry->Has(rule.bit) == rule.on) return StatusRow::Error(rule.alreadyKey);
    return Write(links_.WithOption(*entry, *option ^ rule.bit), {rule.successKey, kSomeErrorKey});
  }

  /// A link that is not there counts as removed.
  StatusRow Unlink(TextView gpoPath, const WriteTexts& texts) {
    const std::optional<LinkEntry> entry = Find(gpoPath, kCourse);
    return entry ? Write(links_.Without(*entry), texts) : StatusRow::Success(texts.successKey);
  }

 private:
  Location(Text path, DirectoryEntry entry, GpLink links)
      : path_(std::move(path)), entry_(std::move(entry)), links_(std::move(links)) {}

  std::optional<LinkEntry> Find(TextView gpoPath, LogLevel absenceLevel) const {
    std::optional<LinkEntry> entry = links_.Find(DNOfLinkPath(gpoPath));
    if (!entry) {
      Log(absenceLevel,
          "Not able to get required gpo link: %ws in gplink %ws of ldapquerystr %ws, link might have been already removed\n",
          gpoPath, links_.value(), path_);
    }
    return entry;
  }

  Text path_;
  DirectoryEntry entry_;
  GpLink links_;
};

/// Puts the GPOs that are not linked yet in front, so that the first of the list comes last of them.
StatusRow AddLinks(Location& location, const Texts& gpoDns, TextView option, const ArrayList& rows) {
  GpLink added(u"");
  for (auto dn = gpoDns.rbegin(); dn != gpoDns.rend(); ++dn) {
    const bool isNew = !location.links().Find(*dn);
    if (isNew) added = added.FollowedBy(GpLink::OfOneLink(*dn, option));
    rows.Add(StatusRow{.succeeded = isNew}.For(u"gpodn", *dn));
  }
  if (added.IsBlank()) return StatusRow::Error(u"tirn.mgmt.gpo_mgmt_already_linked");

  // A `gPLink` that this account may not read looks absent. The attribute takes one value, so the directory refuses to
  // append to such a one, where a replacement would wipe its links.
  const bool looksAbsent = location.links().value().empty();
  return location.Write(added.FollowedBy(location.links()),
                        {u"tirn.mgmt.gpo_mgmt_gpos_linked_success", kNotLinkedKey, kCourse},
                        looksAbsent ? Change::Kind::Append : Change::Kind::Replace);
}

}  // namespace

std::optional<Properties> GPOManagement::UpdateGPLinks(const Text& location, const Text& gpLink) const {
  const LogScope logged(kDetail, "Entered UpdateGPLinks function\n", "About to return from UpdateGPLinks function\n");
  std::optional<Location> opened = Location::Open(*this, location, kNoLocationLine);
  if (!opened) return Properties();
  Log(kDetail, "gplink of %ws using typecast is %ws\n", opened->path(), gpLink);
  Log(kDetail, "gplink of %ws after setting to var is %ws\n", opened->path(), gpLink);

  Properties result = opened->Write(GpLink(gpLink), {u"tirn.mgmt.gpo_mgmt_suc_change_link_order", kSomeErrorKey})
                          .For(u"linkedObject", location);
  result.Put(kGpLinkAttribute, gpLink);
  return result;
}

std::optional<ArrayList> GPOManagement::GPOLinkMod(const Text& location, const Texts& gpoPaths, LinkMode mode) const {
  const LogScope logged(kDetail, "Entered GPOLinkMod function\n", "About to return from GPOLinkMod function\n");
  ArrayList rows;
  std::optional<Location> opened = Location::Open(*this, location, kNoLocationLine, kNoLinksLine);
  if (!opened) return rows;
  const ModeRule& rule = kModeRules.at(std::to_underlying(mode));
  for (const Text& gpoPath : gpoPaths) rows.Add(opened->Switch(gpoPath, rule).For(u"gpoldap", gpoPath));
  return rows;
}

std::optional<ArrayList> GPOManagement::GPOLinkModInLocs(const Texts& gpoPaths, const Texts& locations,
                                                         LinkMode mode) const {
  const LogScope logged(kDetail, "Entered GPOLinkModInLocs function\n",
                        "About to return from GPOLinkModInLocs function\n");
  ArrayList rows;
  for (const Text& location : locations) {
    const ArrayList switched = *GPOLinkMod(location, gpoPaths, mode);
    if (switched.IsEmpty()) continue;
    const auto first = switched.Get<Properties>(0);
    first.Put(u"locguid", location);
    rows.Add(first);
  }
  return rows;
}

std::optional<ArrayList> GPOManagement::GPOLinkRemove(const Text& location, const Texts& gpoPaths) const {
  const LogScope logged(kDetail, "Entered GPOLinkRemove function\n", "About to return from GPOLinkRemove function\n");
  ArrayList rows;
  std::optional<Location> opened =
      Location::Open(*this, location, "Error: Not Binded to Loc: %0x and ldapQueryStr is %ws\n", kNoLinksLine);
  if (!opened) return rows;

  const bool hadLinks = !opened->links().IsBlank();
  for (const Text& gpoPath : gpoPaths) {
    rows.Add(opened->Unlink(gpoPath, {kRemovedKey, kNotRemovedKey}).For(u"gpoldap", gpoPath));
    if (hadLinks && opened->links().IsBlank()) break;
  }
  return rows;
}

std::optional<ArrayList> GPOManagement::GPORemoveLinksFrom(const Text& gpoDn, const Texts& locations) const {
  constexpr WriteTexts kTexts{
      kRemovedKey, kNotRemovedKey, kCourse,
      "Error in setting new link information: %0x and ldapquerystr is %ws and tried to put gplink as %ws\n"};
  const LogScope logged(kDetail, "Entered GPORemoveLinksFrom function\n",
                        "About to return from GPORemoveLinksFrom function\n");
  ArrayList rows;
  for (const Text& location : locations) {
    std::optional<Location> opened = Location::Open(
        *this, location, "Error: Not Binded to Location of link and val of hr is %0x and ldapquerystr is %ws\n",
        "Error: Not able to get gplink: %0x and ldapquerystr is %ws\n");
    const StatusRow status = opened ? opened->Unlink(LinkPathOf(gpoDn), kTexts) : StatusRow::Error(kNotRemovedKey);
    rows.Add(status.For(u"locguid", location));
  }
  return rows;
}

std::optional<Properties> GPOManagement::LinkGPOs(const Text& location, const Texts& gpoDns, const Text& option) const {
  const LogScope logged(kDetail, "Entered LinkGPOs function\n", "About to return from LinkGPOs function\n");
  const ArrayList rows;
  std::optional<Location> opened =
      Location::Open(*this, location, "Error: Not Binded to Loc: %0x and ldapquerystr is %ws\n");
  const StatusRow status = opened ? AddLinks(*opened, gpoDns, option, rows) : StatusRow::Error(kNotLinkedKey);
  Properties result = status.ToProperties();
  result.Put(u"results", rows);
  return result;
}

}  // namespace vekt
