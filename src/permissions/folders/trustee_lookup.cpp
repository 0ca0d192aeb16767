#include "permissions/folders/trustee_lookup.h"

#include <unordered_map>

#include "core/account_lookup.h"
#include "search/views/group_view.h"

namespace vekt {
namespace {

constexpr TextView kCacheKey = u"groupSIDVsMembersSID";
constexpr int32_t kCachedGroups = 10'000;

struct KnownTrustees : std::unordered_map<Sid, TrusteeKind> {};

TrusteeKind KindOf(const Session& session, const Sid& sid) {
  if (const Result<Account> account = LookupSidQuietly(session, sid)) {
    return {.hasMembers = account->type == AccountType::Group || account->type == AccountType::Alias};
  }
  const bool isOfDomain = sid.ToString().contains(session.details().Require(u"DOMAIN_SID"));
  return {isOfDomain ? TrusteeStatus::Orphaned : TrusteeStatus::Unresolved};
}

JavaCache CacheIn(const Properties& options) {
  std::optional<JavaCache> given = options.Find<JavaCache>(kCacheKey);
  return given ? *std::move(given) : JavaCache(kCachedGroups);
}

}  // namespace

TrusteeKind LookupTrusteeName(const Session& session, const Sid& sid) {
  const auto [known, isNew] = session.PerCall<KnownTrustees>().try_emplace(sid);
  if (isNew) known->second = KindOf(session, sid);
  if (known->second.status != TrusteeStatus::Resolved) Log(kDetail, "Orphaned SID :: %ws", sid.ToString());
  return known->second;
}

GroupMembersCache::GroupMembersCache(const Session& session, Properties options)
    : session_(session), options_(std::move(options)), cache_(CacheIn(options_)) {}

std::vector<Sid> GroupMembersCache::MembersOf(const Sid& group, const MemberLines& lines) {
  const std::optional<ArrayList> list = FindMemberList(group.ToString(), lines);
  if (!list) return {};
  Log(kCourse, lines.count, list->Size());
  if (list->IsEmpty()) Log(kDetail, "NO Members PERSENT for the Group :: %ws", group.ToString());

  std::vector<Sid> members;
  for (const Text& text : list->ToVector<Text>()) {
    if (std::optional<Sid> member = Sid::Parse(text)) members.push_back(*std::move(member));
  }
  return members;
}

std::optional<ArrayList> GroupMembersCache::FindMemberList(const Text& group, const MemberLines& lines) {
  if (const JavaObject cached = cache_.Get(group)) {
    Log(kCourse, lines.cached, group);
    return cached.As<ArrayList>();
  }
  Log(kCourse, "Group members NOT present in the cache. :: %ws", group);
  if (unreadable_.contains(group)) return std::nullopt;

  std::optional<ArrayList> members = GetNestedMembersSID(session_, group);
  if (members) {
    cache_.Put(group, *members);
  } else {
    unreadable_.insert(group);
  }
  return members;
}

void GroupMembersCache::Store() const {
  options_.Put(kCacheKey, cache_);
  options_.Put(u"test", u"test");
}

}  // namespace vekt
