/*
 * Fills one result row from one directory object by walking the requested names in order. For each
 * name, AddColumn first stores the attribute's own values through PutValues and then appends what
 * the policy adds, so the additions land in the list that was just stored. Some state carries over
 * between names: the account name opens the way for terminal-services names that come later, and
 * the filter and base of a dynamic list wait for each other. The order of the names can therefore
 * change the row.
 */
#include "core/row_builder.h"

#include "core/binds.h"
#include "core/photos.h"
#include "core/primary_group.h"
#include "core/ranged_members.h"
#include "core/references.h"
#include "core/search_values.h"
#include "core/terminal_properties.h"
#include "core/values.h"

namespace vekt {
namespace {

// kColumnValueRows refers to this array through a span, so it needs static storage. "altRecipient"
// is resolved here like the others because that policy leaves forwardMail off.
constexpr TextView kColumnValueReferences[] = {u"memberOf", u"member",          u"managedBy",    u"unauthOrig",
                                               u"authOrig", u"publicDelegates", u"altRecipient", u"manager"};

// The prefix tests come first, so the settings are searched only for names that begin with "ts"
// but not with "tsModem". A "ts" name that the settings do not know is treated as an ordinary
// attribute.
bool IsTerminalServiceColumn(TextView name) {
  return StartsWithIgnoreCase(name, u"ts") && !StartsWithIgnoreCase(name, u"tsModem") &&
         FindTerminalServiceSetting(name) != nullptr;
}

// Holds references to the session, the object and the policy with its lines, so these must outlive
// the builder. Methods marked const still add to row_, because Properties and ArrayList accept
// changes through const objects.
class RowBuilder {
 public:
  RowBuilder(const Session& session, const Row& object, const RowPolicy& policy)
      : session_(session), object_(object), policy_(policy), lines_(policy.lines) {}

  // Moves the row out, so a builder serves for one row. The && qualifier lets only an expiring
  // builder, such as the temporary in BuildRow, make this call.
  Properties Build(const Names& names) && {
    Log(kDetail, lines_.start);
    for (const Text& name : names) AddColumn(name);
    Log(kDetail, lines_.end);
    return std::move(row_);
  }

 private:
  void AddColumn(const Text& name) {
    const auto is = [&](TextView candidate) { return EqualsIgnoreCase(name, candidate); };
    Log(kDetail, lines_.column, name);
    // Returns before the lookup, so the raw number never reaches the row under this name.
    if (policy_.primaryGroupName && is(u"primaryGroupID")) return FillPrimaryGroupName(session_, object_, row_);

    // Only the lookup uses the real attribute; the row keeps the requested name as its key.
    // "manager_dn" reads "manager", but since PutValues tests the requested name against the
    // resolved list, its values stay plain DNs.
    const Attribute* column = object_.Find(policy_.dnPseudoNames ? AttributeBehind(name) : TextView(name));
    if (column != nullptr) {
      if (column->IsPartial()) LogRange(*column);
      Log(kDetail, lines_.columnFound, name);
      PutValues(name, *column);
    }

    // The additions below must follow PutValues, whose Put would replace a list that they had
    // already begun.
    if (policy_.primaryGroupInMemberOf && is(u"memberOf")) AddPrimaryGroup(name);
    // Primary members are skipped only when the whole membership was fetched and stored, since
    // that list already has them and they would appear twice. A first range, or a fetch that
    // stored nothing, still gets them.
    if (policy_.primaryMembers && is(u"member") && !HasWholeMembership(name, column)) AddPrimaryMembers(name);
    if (policy_.restrictionGroups && is(u"authOrig")) FillDLPermissionMembers(name, u"dLMemSubmitPerms");
    if (policy_.restrictionGroups && is(u"unauthOrig")) FillDLPermissionMembers(name, u"dLMemRejectPerms");
    // Remembered for the names that follow. With "tsX, sAMAccountName, tsY", where both ts names
    // are known settings, only tsY is filled from the account name.
    if (column != nullptr && is(u"sAMAccountName")) accountName_ = object_.GetText(name);
    if (policy_.terminalServices && accountName_ && IsTerminalServiceColumn(name)) {
      FillTSProperty(session_, *accountName_, name, row_);
    }
  }

  // "memberOf" in ranges is always fetched whole, "member" only when the policy asks for it.
  // Otherwise "member" keeps the range that came with the row.
  bool NeedsWholeMembership(TextView name, const Attribute& column) const {
    return column.IsPartial() &&
           (EqualsIgnoreCase(name, u"memberOf") || (policy_.allMembers && EqualsIgnoreCase(name, u"member")));
  }

  // Needing the whole is not enough: PutWholeMembership stores nothing when its fetch fails, so
  // the key's presence in the row is checked too.
  bool HasWholeMembership(const Text& name, const Attribute* column) const {
    return column != nullptr && NeedsWholeMembership(name, *column) && row_.ContainsKey(name);
  }

  void PutValues(const Text& name, const Attribute& column) {
    if (NeedsWholeMembership(name, column)) return PutWholeMembership(name);

    const ArrayList list;
    const Texts values = ValuesOf(column);
    // The first branch that fits wins. Under forwardMail, "altRecipient" therefore never reaches
    // the resolved list, even if the policy names it there.
    if (policy_.photos && IsPhotoAttribute(name)) {
      AddPhoto(list, name, column, values.size());
    } else if (policy_.forwardMail && EqualsIgnoreCase(name, u"altRecipient")) {
      for (const Text& dn : values) AddForwardRecipient(list, dn);
    } else if (IsAnyOfIgnoreCase(name, policy_.resolved)) {
      for (const Text& dn : values) AddReference(list, name, dn);
    } else {
      for (const Text& value : values) list.Add(value);
    }
    // Uses the converted values rather than the list, and takes the last one if there are several.
    if (policy_.dynamicLists && !values.empty()) NoteDynamicList(name, values.back());
    row_.Put(name, list);
  }

  Texts ValuesOf(const Attribute& column) const {
    // A ranged "member" stops at its first range here, because fetching the whole is left to
    // PutWholeMembership. Any other ranged attribute is read again from the object itself, and if
    // that bind fails, the values at hand are used.
    if (!column.IsPartial() || EqualsIgnoreCase(column.name, u"member")) return ConvertADValue(column);
    const Result<DirectoryEntry> object = session_.OpenDN(object_.dn);
    return object ? ReadAllTexts(*object, column.name) : ConvertADValue(column);
  }

  /// The whole of "member" already ends with the accounts whose primary group this is.
  void PutWholeMembership(const Text& name) {
    // Binds by SID where the object has one and by its DN otherwise. When the fetch or the bind
    // below fails, no key is put, which is how HasWholeMembership learns of it.
    const std::optional<Sid> sid = object_.GetSid();
    const Text path = sid ? session_.GetSIDBindPath(*sid) : session_.PathOf(object_.dn);
    if (IsAnyOfIgnoreCase(name, policy_.resolved)) {
      if (const std::optional<ArrayList> all = GetMoreMembersAt(session_, path, name)) row_.Put(name, *all);
    } else if (const Result<DirectoryEntry> object = session_.Open(path)) {
      row_.Put(name, GetMoreMembersNames(session_, *object, name, false));
    }
  }

  /// Servers send either 1,000 or 1,500 values unless they are set up otherwise.
  void LogRange(const Attribute& column) const {
    const bool isMember = EqualsIgnoreCase(column.name, u"member");
    const PlainFormat opening = isMember ? lines_.rangedMember : lines_.rangedMemberOf;
    // An attribute other than these two would have picked up the "memberOf" line above, so the
    // name is tested again here.
    if (opening.empty() || !(isMember || EqualsIgnoreCase(column.name, u"memberOf"))) return;

    // The range is worked out from where the next one starts: 1000 means that 0-999 came, and 1500
    // means 0-1499. In the second case the 0-999 line is logged with kColumnNotSet, and a further
    // line names the real range with kOk. AddColumn calls this only for partial columns, and the
    // dereference below relies on that.
    const bool isThousand = column.rangeContinuesAt == 1000;
    const Code thousand = isThousand ? kOk : hresult::kColumnNotSet;
    const Text range = Format("%ws;range=0-%u", column.name, *column.rangeContinuesAt - 1);
    Log(kCourse, opening);
    if (isMember) {
      Log(lines_.thousandMembersLevel, "GetColumn hr2 with MembrRge1 %ws  is %x\n", u"member;range=0-999", thousand);
      if (!isThousand) Log(kCourse, lines_.otherMemberRange, range, kOk);
    } else {
      Log(kDetail, "GetColumn hr2 with MembrOfRge1 %ws  is %x\n", u"memberOf;range=0-999", thousand);
      if (!isThousand) Log(kCourse, "GetColumn hr3 with MembrOfRge2 %ws  is %x", range, kOk);
    }
  }

  void AddReference(const ArrayList& list, TextView column, const Text& dn) const {
    Log(kDetail, lines_.resolving);
    GetCommanName(session_, list, column, dn, {.allowsCatalog = policy_.allowsCatalog});
    Log(kDetail, lines_.resolved);
  }

  // The common name goes into the column's list, while GetMail writes to the row itself, so one
  // value can fill two keys.
  void AddForwardRecipient(const ArrayList& list, const Text& dn) const {
    GetCommanName(session_, list, {}, dn, {.allowsCatalog = policy_.allowsCatalog});
    GetMail(session_, dn, row_);
  }

  /// Only the first photo is exported, and its path stands for each value, so that a caller can count them.
  void AddPhoto(const ArrayList& list, TextView name, const Attribute& column, size_t count) const {
    // Keeps at(0) below from being reached for a column without values. The list then stays empty,
    // as it does when the GUID is missing, and PutValues stores it all the same.
    if (count == 0) return;
    const std::optional<Guid> guid = object_.GetGuid();
    if (!guid) return Log(kCourse, lines_.photoWithoutGuid, hresult::kColumnNotSet);
    const Text path = ExportPhoto(session_, *guid, name, column.values.at(0).bytes());
    for (size_t i = 0; i < count; ++i) list.Add(path);
  }

  void AddPrimaryGroup(const Text& name) const {
    // ListUnder is called for its effect alone: it makes sure that the list exists even if no
    // primary group is found.
    if (policy_.alwaysMemberOf) row_.ListUnder(name);
    if (const std::optional<Properties> group = GetPrimaryGroup(session_, object_)) row_.ListUnder(name).Add(*group);
  }

  // Asking for the list first puts "member" in the row even when no account is added.
  void AddPrimaryMembers(const Text& name) const {
    const ArrayList members = row_.ListUnder(name);
    Log(kDetail, lines_.fillingPrimaryMembers);
    FillPrimaryGroupUsers(session_, members, object_);
    Log(kDetail, lines_.filledPrimaryMembers);
  }

  // Appends the resolved groups of another attribute to the list under `name`. Without that
  // attribute the row is left as it was, so no empty list appears.
  void FillDLPermissionMembers(const Text& name, TextView groupsAttribute) const {
    const Attribute* groups = object_.Find(groupsAttribute);
    if (groups == nullptr) return;
    for (const Text& dn : ValuesOf(*groups)) {
      Log(kCourse, "AttributeValue to be set %ws\n", dn);
      GetCommanName(session_, row_.ListUnder(name), name, dn);
    }
  }

  // The filter and the base may come in either order; the search runs once the second is noted.
  // Its result is put under "member" whether or not that name was requested.
  void NoteDynamicList(TextView name, const Text& value) {
    if (EqualsIgnoreCase(name, u"msExchDynamicDLFilter")) {
      Log(kDetail, "Entered exchangedynamicfilter");
      dynamicFilter_ = value;
    } else if (EqualsIgnoreCase(name, u"msExchDynamicDLBaseDN")) {
      Log(kDetail, "Entered DynamicDLBaseDN");
      dynamicBase_ = value;
    } else {
      return;
    }
    Log(kDetail, "Ended exchangedynamicfilter %ws", value);
    if (!dynamicFilter_ || !dynamicBase_) return;
    // Both halves are cleared as they are used, so a repeated name starts a new pair and does not
    // run the search again on its own.
    row_.Put(u"member", DynamicMembers(*std::exchange(dynamicBase_, {}), *std::exchange(dynamicFilter_, {})));
  }

  // Gives one record for each object found below the base DN. A base that cannot be opened gives
  // an empty list, so "member" is still put.
  ArrayList DynamicMembers(TextView baseDn, TextView filter) const {
    const Text path = session_.PathOf(baseDn);
    const Result<DirectoryEntry> base = session_.Open(path);
    Log(kDetail, kPathLine, path, session_.details().credentials.user);
    if (!base) return {};
    ArrayList members = GetRowValues(*base, filter, {u"cn", u"objectGUID", u"objectSID", u"distinguishedName"});
    Log(kDetail, "List SIZE %d", members.Size());
    return members;
  }

  const Session& session_;
  const Row& object_;
  const RowPolicy& policy_;
  const RowLines& lines_;
  Properties row_;
  std::optional<Text> accountName_;
  std::optional<Text> dynamicFilter_;
  std::optional<Text> dynamicBase_;
};

}  // namespace

// constinit guarantees that the policy is filled before any dynamic initialization, so static
// objects elsewhere can point to it, as RowLoop does by default. allMembers stays off: a ranged
// "member" holds its first range and then the primary accounts.
constinit const RowPolicy kColumnValueRows{
    .resolved = kColumnValueReferences,
    .primaryGroupName = true,
    .primaryGroupInMemberOf = true,
    .primaryMembers = true,
    .photos = true,
    .terminalServices = true,
    .restrictionGroups = true,
    .lines = {.start = "Getting JNIColumnValues",
              .end = "Finish getJNIColumnValues",
              .fillingPrimaryMembers = "Filling Primary Group Users.",
              .filledPrimaryMembers = "Returned from filling Primary Group Users.",
              .photoWithoutGuid = "Getting of objectGUID for ADUserPhoto is Failed %x"},
};

// The result is either a literal or a view of the caller's own text, so it must not be kept longer
// than `name`.
TextView AttributeBehind(TextView name) {
  if (EqualsIgnoreCase(name, u"manager_dn")) return u"manager";
  if (EqualsIgnoreCase(name, u"managedBy_dn")) return u"managedBy";
  return name;
}

Properties BuildRow(const Session& session, const Row& object, const Names& names, const RowPolicy& policy) {
  return RowBuilder(session, object, policy).Build(names);
}

}  // namespace vekt
