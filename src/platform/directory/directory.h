// The directory layer. It stands where a Windows program would use ADSI and keeps its bind paths, flags, typed
// values and HRESULTs.
//
//   Result<DirectoryEntry> base = directory.Open(path, credentials, flags);
//   Search search = base->Find(filter, attributes, {.scope = Scope::OneLevel});
//   for (const Row& row : search) { ... }
//   if (!search.status().ok()) { ... it broke off ... }
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/security_descriptor.h"
#include "base/status.h"
#include "base/text.h"
#include "platform/credentials.h"
#include "platform/directory/row.h"

namespace vekt {

namespace directory {
struct CallState;
class Server;
}  // namespace directory

/// ADSI's authentication flags.
using BindFlags = uint32_t;
inline constexpr BindFlags kSecureAuthentication = 0x1;
/// TLS.
inline constexpr BindFlags kUseEncryption = 0x2;
/// Opens without reading the object, so a missing one fails only when it is used.
inline constexpr BindFlags kFastBind = 0x20;
inline constexpr BindFlags kUseSigning = 0x40;
inline constexpr BindFlags kUseSealing = 0x80;

enum class Scope { Base, OneLevel, Subtree };

struct SearchOptions {
  Scope scope = Scope::Subtree;
  /// 0 asks for no paging, and leaves the search to the server's size limit.
  uint32_t pageSize = 1000;
  /// 0 is none. A search that meets it ends with hresult::kSizeLimitExceeded.
  uint32_t sizeLimit = 0;
  bool showDeleted = false;
  /// The attribute by which the server sorts, ascending; empty for none.
  Text sortBy;
  /// For a search that asks for `nTSecurityDescriptor`.
  SecurityParts securityParts = kDefaultSecurityParts;
};

/// One attribute's share of a write.
struct Change {
  /// The numbers are ADSI's control codes, which Java uses too.
  enum class Kind { Clear = 1, Replace = 2, Append = 3, Delete = 4 };

  Kind kind = Kind::Replace;
  Text attribute;
  std::vector<Value> values;

  static Change Clear(TextView attribute);
  static Change Replace(TextView attribute, Value value);
  static Change Append(TextView attribute, Value value);
  static Change Delete(TextView attribute, Value value);
};
using Changes = std::vector<Change>;

struct WriteOptions {
  bool showDeleted = false;
  /// For a write of `nTSecurityDescriptor`: the parts that it replaces.
  SecurityParts securityParts = kDefaultSecurityParts;
};

/// A running search. It holds one page and has asked for the next. Dropping it abandons it.
class Search {
 public:
  Search(Search&&) noexcept;
  Search& operator=(Search&&) noexcept;
  ~Search();

  /// Null at the end. The row lives until the next call.
  const Row* Next();
  /// Success, or why the search could not start or broke off. Ask it after the last row.
  const Status& status() const;

  struct End {};
  struct Iterator {
    Search* search;
    const Row* row;

    const Row& operator*() const { return *row; }
    void operator++() { row = search->Next(); }
    bool operator==(End) const { return row == nullptr; }
  };
  Iterator begin() { return {this, Next()}; }
  End end() { return {}; }

 private:
  friend class DirectoryEntry;
  struct State;
  explicit Search(std::unique_ptr<State> state);

  std::unique_ptr<State> state_;
};

/// An opened object. Copies are cheap. It shares ownership of its connection, and may outlive its Directory.
class DirectoryEntry {
 public:
  /// The object's own DN, also when it was opened by GUID or SID. After a fast bind, what the path said.
  const Text& dn() const;
  /// The object's bind path on its server: provider, host and port as it was opened, and its DN.
  Text Path() const;
  /// What opening read: `objectClass` and the attributes that were asked for. Empty after a fast bind.
  const Row& attributes() const;

  /// One request. No names asks for no attribute; "*" for all. Here and in a search, a name that is no attribute is
  /// absent from the row, and "ADsPath" gives the object's bind path.
  Result<Row> Read(const Names& attributes) const;
  /// The same for another object of this server; `dn` is a DN, "<GUID=...>" or "<SID=...>".
  Result<Row> ReadObject(TextView dn, const Names& attributes) const;
  /// The server's "defaultNamingContext", "configurationNamingContext" or "schemaNamingContext", read once a call.
  Result<Text> NamingContext(TextView name) const;
  /// Every value of one attribute, range after range, each going on from the end that the server returned. An object
  /// that lacks it gives no values. After a failure `values` holds those fetched so far.
  Status ReadAllValues(TextView attribute, Attribute& values) const;
  /// The same for an attribute of which a row already holds the first range.
  Status ReadRemainingValues(Attribute& values) const;
  /// The self-relative descriptor with just these parts; hresult::kPropertyNotFound when it may not be read.
  Result<Bytes> ReadSecurityDescriptor(SecurityParts parts = kDefaultSecurityParts) const;

  /// Searches below this object. A filter that is refused shows in the search's status.
  Search Find(TextView filter, const Names& attributes, const SearchOptions& options = {}) const;
  /// Opens another object on the same server with the same identity and flags; `dn` is what may follow the host in
  /// a bind path.
  Result<DirectoryEntry> Open(TextView dn, const Names& attributes = {}) const;

  /// All or nothing, and not permissive. No changes succeed without a request. A password attribute is written only
  /// over a sealed or TLS connection.
  Status Modify(const Changes& changes, const WriteOptions& options = {}) const;
  Status SetPassword(TextView password) const;
  /// Adds the child `rdn` ("CN=Ann", escaped) with the values of `attributes`, and gives it as after a fast bind.
  Result<DirectoryEntry> CreateChild(TextView rdn, const Changes& attributes) const;
  /// Moves the object `dn` below this one, as `newRdn` or, when that is empty, under its old name. Gives its new DN.
  Result<Text> MoveHere(TextView dn, TextView newRdn = {}) const;
  /// Deletes a leaf.
  Status Delete() const;
  Status DeleteTree() const;

 private:
  friend class Directory;
  struct State;
  explicit DirectoryEntry(std::shared_ptr<const State> state);
  static Result<DirectoryEntry> OpenOn(std::shared_ptr<const directory::Server> server, TextView object,
                                       const Names& attributes);

  std::shared_ptr<const State> state_;
};

/// The connections and schema knowledge of one call. For one thread.
class Directory {
 public:
  Directory();
  Directory(const Directory&) = delete;
  Directory& operator=(const Directory&) = delete;
  ~Directory();

  /// Opens "LDAP://host[:port]/dn" or "GC://host[:port]/dn". Without a host the locator finds one. Without a DN it is
  /// the default naming context, or on "GC://" the whole forest. In place of a DN may stand "RootDSE", "<GUID=...>",
  /// "<SID=...>" or "<WKGUID=...>". A "/" in a DN may come raw, as "\2F" or as "\/".
  ///
  /// Opening reads the object, so a missing or unreadable one fails here, and `attributes` come with that one request.
  Result<DirectoryEntry> Open(TextView path, const Credentials& credentials, BindFlags flags,
                              const Names& attributes = {});
  /// Opens as Open does, to choose between servers: one that leaves a request of the opening unanswered for the
  /// connect limit is down (hresult::kServerDown). The entry waits for later answers as one from Open does.
  Result<DirectoryEntry> Probe(TextView path, const Credentials& credentials, BindFlags flags,
                               const Names& attributes = {});

 private:
  std::shared_ptr<directory::CallState> call_;
};

}  // namespace vekt
