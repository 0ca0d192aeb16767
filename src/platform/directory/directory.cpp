// Opening and reading.
#include "platform/directory/directory.h"

#include <iterator>
#include <memory>

#include "platform/directory/attribute_names.h"
#include "platform/directory/codes.h"
#include "platform/directory/entry_state.h"

namespace vekt {

using namespace directory;

Directory::Directory() : call_(std::make_shared<CallState>()) {}
Directory::~Directory() = default;

Result<DirectoryEntry> Directory::Open(TextView path, const Credentials& credentials, BindFlags flags,
                                       const Names& attributes) {
  const std::optional<BindPath> parsed = BindPath::Parse(path);
  if (!parsed) return Fail(hresult::kBadPathName);
  auto server = Server::At(call_, *parsed, credentials, flags);
  if (!server) return Fail(server.error());
  return DirectoryEntry::OpenOn(std::move(*server), parsed->object, attributes);
}

Result<DirectoryEntry> Directory::Probe(TextView path, const Credentials& credentials, BindFlags flags,
                                        const Names& attributes) {
  call_->readLimitSeconds = ldap::kConnectLimitSeconds;
  const std::unique_ptr<CallState, decltype([](CallState* call) { call->readLimitSeconds = ldap::kReplyLimitSeconds; })>
      restored(call_.get());
  Result<DirectoryEntry> entry = Open(path, credentials, flags, attributes);
  if (!entry && entry.error().ldapResult() == ldap::kTimeout) return Fail(ToStatus(ldap::kServerDown));
  return entry;
}

DirectoryEntry::DirectoryEntry(std::shared_ptr<const State> state) : state_(std::move(state)) {}

Result<DirectoryEntry> DirectoryEntry::OpenOn(std::shared_ptr<const Server> server, TextView object,
                                              const Names& attributes) {
  std::optional<Text> name = ToLdapName(object);
  if (!name) return Fail(hresult::kBadPathName);

  State state{.isRootDse = EqualsIgnoreCase(object, kRootDse)};
  if (!state.isRootDse) state.dn = std::move(*name);
  if (object.empty() && !server->path().globalCatalog) {
    Result<Text> context = server->NamingContext(u"defaultNamingContext");
    if (!context) return Fail(context.error());
    state.dn = std::move(*context);
  }

  if ((server->flags() & kFastBind) != 0) {
    if (const auto link = server->Connect(Use::SingleRequest); !link) return Fail(link.error());
  } else {
    Names wanted = attributes;
    wanted.emplace_back(u"objectClass");
    Result<Row> row = server->Read(state.dn, wanted);
    if (!row) return Fail(row.error());
    if (!row->dn.empty() && row->Find(u"objectClass") == nullptr) return Fail(ToStatus(ldap::kNoSuchAttribute));
    state.dn = row->dn;
    state.attributes = std::move(*row);
  }
  state.server = std::move(server);
  return DirectoryEntry(std::make_shared<const State>(std::move(state)));
}

Result<DirectoryEntry> DirectoryEntry::Open(TextView dn, const Names& attributes) const {
  return OpenOn(state_->server, dn, attributes);
}

const Text& DirectoryEntry::dn() const { return state_->dn; }
const Row& DirectoryEntry::attributes() const { return state_->attributes; }
Text DirectoryEntry::Path() const { return state_->server->path().PathOf(state_->isRootDse ? kRootDse : dn()); }

Result<Row> DirectoryEntry::Read(const Names& attributes) const { return state_->server->Read(dn(), attributes); }

Result<Row> DirectoryEntry::ReadObject(TextView dn, const Names& attributes) const {
  const std::optional<Text> name = ToLdapName(dn);
  if (!name || name->empty()) return Fail(ToStatus(ldap::kInvalidDnSyntax));
  return state_->server->Read(*name, attributes);
}

Result<Text> DirectoryEntry::NamingContext(TextView name) const { return state_->server->NamingContext(name); }

Status DirectoryEntry::ReadAllValues(TextView attribute, Attribute& values) const {
  Text name(attribute);
  Result<Row> row = Read({name});
  const bool found = row && row->Find(name) != nullptr;
  values = found ? *row->Find(name) : Attribute{.name = std::move(name)};
  return row ? ReadRemainingValues(values) : row.error();
}

Status DirectoryEntry::ReadRemainingValues(Attribute& values) const {
  while (values.IsPartial()) {
    const uint32_t first = *values.rangeContinuesAt;
    Result<Row> row = Read({WithRangeFrom(values.name, first)});
    if (!row) return row.error();

    // The values that were held back may have been removed since.
    Attribute range = row->attributes.empty() ? Attribute() : std::move(row->attributes.front());
    if (range.IsPartial() && *range.rangeContinuesAt <= first) return ToStatus(ldap::kDecodingError);
    std::move(range.values.begin(), range.values.end(), std::back_inserter(values.values));
    values.rangeContinuesAt = range.rangeContinuesAt;
  }
  return {};
}

Result<Bytes> DirectoryEntry::ReadSecurityDescriptor(SecurityParts parts) const {
  const Result<Row> row = state_->server->Read(dn(), {Text(kSecurityDescriptorAttribute)}, parts);
  if (!row) return Fail(row.error());
  const std::optional<ByteView> descriptor = row->GetBytes(kSecurityDescriptorAttribute);
  if (!descriptor) return Fail(hresult::kPropertyNotFound);
  return Bytes(descriptor->begin(), descriptor->end());
}

}  // namespace vekt
