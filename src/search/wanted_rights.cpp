/*
 * Decides whether an object's DACL holds an entry that the search for rights is after. With
 * templates, one entry must fit them all and also name a wanted trustee if there are any; with
 * trustees alone, naming one is enough.
 */
#include "search/wanted_rights.h"

#include <algorithm>

#include "core/java/log.h"

namespace vekt {
namespace {

bool NamesTrustee(const WantedRights& wanted, const Ace& ace) {
  return (ace.IsAllow() || ace.IsDeny()) && wanted.trustees.contains(ace.trustee.ToString());
}

// The trustees are looked at inside the loop, so an empty template list would let any entry pass.
// `AreIn` calls this only when there are templates.
bool FitsAllTemplates(const WantedRights& wanted, const Ace& ace) {
  size_t remaining = wanted.templates.size();
  for (const AceTemplate& row : wanted.templates) {
    Log(kDetail, "Checking the Other Flags");
    if (!MatchACEWithTemplate(row, ace, MaskMatch::AllBits)) return false;
    Log(kDetail, " Flags are Equal");
    if (!wanted.trustees.empty()) {
      if (!NamesTrustee(wanted, ace)) return false;
      Log(kDetail, "SID matched..\t");
    }
    Log(kDetail, "check count decre...%d\t", --remaining);
  }
  return true;
}

}  // namespace

bool WantedRights::AreIn(const Acl& dacl) const {
  if (!templates.empty())
    return std::ranges::any_of(dacl, [&](const Ace& ace) { return FitsAllTemplates(*this, ace); });
  if (trustees.empty()) {
    Log(kCourse, "Enter in cond.3\t");
    // With no condition set even a DACL without entries matches.
    return true;
  }
  Log(kDetail, "Enter in cond.1 \t");
  return std::ranges::any_of(dacl, [&](const Ace& ace) { return NamesTrustee(*this, ace); });
}

}  // namespace vekt
