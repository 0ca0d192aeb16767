// A `gPLink` and its edits.

#include "fuzz/target.h"
#include "grouppolicy/gp_link.h"

namespace vekt::fuzz {
namespace {

Texts EntryTexts(const GpLink& links) {
  Texts texts;
  for (const LinkEntry& entry : links.Entries()) texts.push_back(entry.text);
  return texts;
}

// Removing a link may change the blank pieces between the others, so these do not count in the
// comparison.
Texts WithoutBlanks(Texts texts) {
  std::erase_if(texts, [](TextView text) { return Trim(text).empty(); });
  return texts;
}

// The caller makes sure that the entry has an option. Flipping one bit must leave the entry in its
// place with its path, and setting the old option again must restore the whole value to the
// letter.
void CheckOptionChange(const GpLink& links, const LinkEntry& entry, size_t index) {
  const LinkOption option = *entry.Option() ^ kLinkEnforced;
  const GpLink changed = links.WithOption(entry, option);
  const LinkEntry after = changed.Entries().at(index);
  REQUIRE(after.path == entry.path && after.Option() == option);
  REQUIRE(changed.WithOption(after, *entry.Option()).value() == links.value());
}

void CheckRemoval(const GpLink& links, const LinkEntry& entry, size_t index) {
  const GpLink rest = links.Without(entry);
  Texts others = EntryTexts(links);
  others.erase(others.begin() + static_cast<ptrdiff_t>(index));
  if (rest.IsBlank()) {
    // When no link is left the value is a single space, not an empty text. The second condition
    // makes sure that what remained was really blank.
    REQUIRE(rest.value() == u" " && GpLink(Join(others, u"")).IsBlank());
  } else {
    REQUIRE(WithoutBlanks(EntryTexts(rest)) == WithoutBlanks(others));
  }
}

void CheckAddition(const GpLink& links) {
  // A blank value counts as having no entries, so the added link then stands alone. Otherwise it
  // comes first and the old entries follow unchanged.
  Texts expected = links.IsBlank() ? Texts() : EntryTexts(links);
  expected.insert(expected.begin(), u"LDAP://CN=new,DC=a;0");
  REQUIRE(EntryTexts(GpLink::OfOneLink(u"CN=new,DC=a", u"0").FollowedBy(links)) == expected);
}

}  // namespace

std::vector<Bytes> Seeds() {
  return TextSeeds({u"[LDAP://cn={X},DC=a;0][LDAP://cn={Y},DC=a;2][ldap://cn={Z},dc=b;3]",
                    u"[;LDAP://CN=y,DC=a;;13] [;;][LDAP://CN=z,DC=a", u" "});
}

void Check(ByteView input) {
  const GpLink links(AsText(input));
  CheckAddition(links);
  const std::vector<LinkEntry> entries = links.Entries();
  if (entries.empty()) return;

  // The input's own length picks the entry, so the same input always tests the same one: 10 bytes
  // and 3 entries give index 1.
  const size_t index = input.size() % entries.size();
  const LinkEntry& entry = entries[index];
  REQUIRE(links.value().substr(entry.position, entry.text.size()) == entry.text);
  // The same DN can be linked more than once, and `Find` may then stop at an earlier entry.
  REQUIRE(links.Find(entry.DN()).value().position <= entry.position);
  if (entry.Option()) CheckOptionChange(links, entry, index);
  CheckRemoval(links, entry, index);
}

}  // namespace vekt::fuzz
