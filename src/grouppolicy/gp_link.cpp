#include "grouppolicy/gp_link.h"

#include <algorithm>

namespace vekt {
namespace {

constexpr TextView kPathPrefix = u"LDAP://";
constexpr TextView kBrackets = u"[]";
constexpr size_t kShortestLinkList = 10;

TextView WithoutLeadingSeparators(TextView text) {
  return text.substr(std::min(text.find_first_not_of(u';'), text.size()));
}

LinkEntry ParseEntry(TextView text, size_t position) {
  const TextView fields = WithoutLeadingSeparators(text);
  const TextView path = fields.substr(0, fields.find(u';'));
  return {Text(text), position, Text(path), Text(WithoutLeadingSeparators(fields.substr(path.size())))};
}

}  // namespace

Text LinkPathOf(TextView dn) { return Concat(kPathPrefix, dn); }

Text DNOfLinkPath(TextView path) {
  return Text(StartsWithIgnoreCase(path, kPathPrefix) ? path.substr(kPathPrefix.size()) : path);
}

std::optional<Text> LinkEntry::Domain() const {
  const size_t start = FindIgnoreCase(path, u"DC=");
  return start == Text::npos ? std::nullopt : std::optional(path.substr(start));
}

std::optional<LinkOption> LinkEntry::Option() const {
  if (optionText.empty() || optionText.front() < u'0' || optionText.front() > u'3') return std::nullopt;
  return optionText.front() - u'0';
}

GpLink GpLink::OfOneLink(TextView dn, TextView option) {
  return GpLink(Concat(u'[', LinkPathOf(dn), u';', option, u']'));
}

bool GpLink::IsBlank() const { return value_.size() < kShortestLinkList; }

std::vector<LinkEntry> GpLink::Entries() const {
  std::vector<LinkEntry> entries;
  if (value_.size() == 1) return entries;
  for (size_t start = value_.find_first_not_of(kBrackets); start != Text::npos;) {
    const size_t end = value_.find_first_of(kBrackets, start);
    entries.push_back(ParseEntry(TextView(value_).substr(start, end - start), start));
    start = value_.find_first_not_of(kBrackets, end);
  }
  return entries;
}

std::optional<LinkEntry> GpLink::Find(TextView dn) const {
  for (LinkEntry& entry : Entries()) {
    if (EqualsIgnoreCase(entry.DN(), dn)) return std::move(entry);
  }
  return std::nullopt;
}

GpLink GpLink::WithOption(const LinkEntry& entry, LinkOption option) const {
  Text value = value_;
  value.at(entry.position + entry.text.size() - entry.optionText.size()) = static_cast<char16_t>(u'0' + option);
  return GpLink(std::move(value));
}

GpLink GpLink::Without(const LinkEntry& entry) const {
  TextView before = TextView(value_).substr(0, entry.position);
  TextView after = TextView(value_).substr(entry.position + entry.text.size());
  if (before.ends_with(u'[')) before.remove_suffix(1);
  if (after.starts_with(u']')) after.remove_prefix(1);

  // A neighbour that lacks a bracket of its own must not run into what stands on the other side.
  const TextView left = before.substr(before.find_last_of(kBrackets) + 1);
  const TextView right = after.substr(0, after.find_first_of(kBrackets));
  const bool wouldJoin = !left.empty() && !right.empty();
  const GpLink rest(Concat(before, wouldJoin && !Trim(left).empty() ? u"]" : u"",
                           wouldJoin && !Trim(right).empty() ? u"[" : u"", after));
  return rest.IsBlank() ? GpLink(u" ") : rest;
}

GpLink GpLink::FollowedBy(const GpLink& other) const {
  if (IsBlank()) return other;
  return other.IsBlank() ? *this : GpLink(value_ + other.value_);
}

}  // namespace vekt
