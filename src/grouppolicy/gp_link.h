// A location's `gPLink`: its links, one "[LDAP://dn;option]" after the other. The last has the highest precedence.
// It is free text that anybody with link rights can write, so an edit leaves all but its own entry as it was.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "base/text.h"

namespace vekt {

using LinkOption = unsigned;
inline constexpr LinkOption kLinkDisabled = 0x1;
inline constexpr LinkOption kLinkEnforced = 0x2;

/// Between a GPO's DN and the path by which a link names it. A text without "LDAP://" counts as a DN.
Text LinkPathOf(TextView dn);
Text DNOfLinkPath(TextView path);

/// Whatever stands between two brackets of a value, which need not be a link.
struct LinkEntry {
  Text text;
  /// Where `text` starts in the value.
  size_t position = 0;
  /// Empty when the entry has none.
  Text path;
  /// The rest of `text`, after the path and its separators.
  Text optionText;

  Text DN() const { return DNOfLinkPath(path); }
  /// The naming context of the GPO's domain. An entry without one is no link.
  std::optional<Text> Domain() const;
  /// Nothing when it is missing or corrupted.
  std::optional<LinkOption> Option() const;
  bool Has(LinkOption bit) const { return (Option().value_or(0) & bit) != 0; }
};

class GpLink {
 public:
  explicit GpLink(Text value) : value_(std::move(value)) {}
  static GpLink OfOneLink(TextView dn, TextView option);

  const Text& value() const { return value_; }
  /// Whether it is too short to hold a link.
  bool IsBlank() const;

  std::vector<LinkEntry> Entries() const;
  /// The first entry for this GPO, ignoring case.
  std::optional<LinkEntry> Find(TextView dn) const;

  // `entry` must come from this value.
  /// The entry must have an option.
  GpLink WithOption(const LinkEntry& entry, LinkOption option) const;
  /// When nothing remains the value is one blank: the attribute is never cleared.
  GpLink Without(const LinkEntry& entry) const;
  /// A blank value on either side is dropped.
  GpLink FollowedBy(const GpLink& other) const;

 private:
  Text value_;
};

}  // namespace vekt
