#include "core/references.h"

#include "base/dn.h"
#include "base/lru_cache.h"
#include "core/binds.h"
#include "core/java/server.h"
#include "core/values.h"

namespace vekt {
namespace {

const Names kReferenceAttributes = {u"cn", u"objectGUID", u"objectSID", u"primaryGroupID"};
constexpr TextView kAlwaysRecords[] = {u"member", u"memberOf", u"authOrig", u"unauthOrig", u"managedBy"};
constexpr TextView kRecordsWhenBound[] = {u"dLMemSubmitPerms", u"dLMemRejectPerms"};

struct ReferenceCache : LruCache<Text, Reference> {
  ReferenceCache() : LruCache(8192) {}
};

Result<Reference> Recall(const Session& session, const Text& key, FunctionRef<Result<DirectoryEntry>()> open) {
  auto& cache = session.PerCall<ReferenceCache>();
  if (const Reference* known = cache.Get(key)) return *known;
  const Result<DirectoryEntry> object = open();
  if (!object) return Fail(object.error());
  return cache.Put(key, Reference::Of(object->attributes()));
}

bool HasCatalog(const Session& session) { return !session.details().globalCatalogs.empty(); }

Result<Reference> Resolve(const Session& session, const Text& dn, bool allowsCatalog) {
  if (IsInSessionDomain(session, dn)) return ReadReference(session, session.PathOf(dn));
  if (!allowsCatalog) return Fail(hresult::kFailed);
  return Recall(session, dn, [&] { return OpenInCatalog(session, dn, kReferenceAttributes); });
}

}  // namespace

bool IsInSessionDomain(const Session& session, TextView dn) {
  return IsDNInDomain(session.details().defaultNamingContext, dn);
}

Result<DirectoryEntry> OpenInCatalog(const Session& session, TextView dn, const Names& attributes,
                                     TextFormat fallbackLine) {
  if (!HasCatalog(session)) return Fail(hresult::kFailed);
  const ServerBind bind{.service = Service::GlobalCatalog,
                        .host = session.details().globalCatalogs.front(),
                        .dn = dn,
                        .attributes = attributes,
                        .fallbackLine = fallbackLine,
                        .logsWithoutSsl = true};
  return OpenSslThenPlain(session, bind).entry;
}

Reference Reference::Of(const Row& object) {
  Reference reference{
      .dn = object.dn, .cn = object.GetText(u"cn"), .primaryGroupID = object.GetText(u"primaryGroupID")};
  if (const std::optional<Guid> guid = object.GetGuid()) reference.guid = guid->ToString();
  if (const std::optional<ByteView> sid = object.GetBytes(u"objectSID")) reference.sid = SidText(*sid);
  return reference;
}

Properties Reference::ToProperties() const {
  Properties record;
  record.Put(u"distinguishedName", dn);
  if (cn) record.Put(u"cn", *cn);
  if (guid) record.Put(u"objectGUID", *guid);
  if (sid) record.Put(u"objectSID", *sid);
  if (primaryGroupID) record.Put(u"primaryGroupID", *primaryGroupID);
  return record;
}

Result<Reference> ReadReference(const Session& session, const Text& path) {
  return Recall(session, path, [&] { return session.Open(path, kReferenceAttributes); });
}

void GetCommanName(const Session& session, const ArrayList& list, TextView column, const Text& dn,
                   const ReferenceOptions& options) {
  if (EqualsIgnoreCase(column, u"manager")) return list.Add(GetCNFromDN(dn));

  const bool alwaysRecord = IsAnyOfIgnoreCase(column, kAlwaysRecords);
  Result<Reference> reference = Resolve(session, dn, options.allowsCatalog);
  if (!reference) {
    if (!alwaysRecord) return list.Add(dn);
    Log(kDetail, "Object Bind Failed GetCommanName error:%x columnName:%ws columnValue:%ws", reference.error(), column,
        dn);
    return list.Add(Reference{.dn = dn, .cn = dn}.ToProperties());
  }

  if (!alwaysRecord && !IsAnyOfIgnoreCase(column, kRecordsWhenBound)) return list.Add(reference->cn.value_or(dn));
  if (!reference->guid) return;
  reference->dn = dn;
  (options.withPrimaryGroupID ? reference->sid : reference->primaryGroupID).reset();
  list.Add(reference->ToProperties());
}

void GetMail(const Session& session, const Text& dn, const Properties& row) {
  const bool isInDomain = IsInSessionDomain(session, dn);
  if (!isInDomain && !HasCatalog(session)) {
    Log(kCourse,
        " Distinguished Name is not present in defaultNaming context and VEKTForestDomains does not have entry for : %ws.",
        dn);
  }
  const Names names = {u"mail"};
  const Result<DirectoryEntry> object = isInDomain ? session.OpenDN(dn, names) : OpenInCatalog(session, dn, names);
  if (!object) return Log(kCourse, "Object Bind Failed in GetMail error code %x", object.error());
  if (const std::optional<Text> mail = object->attributes().GetText(u"mail")) row.PutList(u"ForwardToMail", *mail);
}

}  // namespace vekt
