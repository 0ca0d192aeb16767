// Browses another machine's registry. A failure ends only the value, subkey or request that it belongs to.
#include "grouppolicy/gpo_failures.h"
#include "grouppolicy/gpo_impersonation.h"
#include "grouppolicy/gpo_management.h"
#include "grouppolicy/registry_texts.h"

namespace vekt {
namespace {

constexpr TextView kNotConnectedKey = u"tirn.gpo_mgmt.security.native_error.unable_connect_registry";

enum class Mode { SubKeys, SubKeysAndValues, MsiProducts, MsiComponents, RootKeyValues };

constexpr std::pair<TextView, Mode> kModes[] = {{u"getSubKeys", Mode::SubKeys},
                                                {u"getSubKeysAndValues", Mode::SubKeysAndValues},
                                                {u"msiProducts", Mode::MsiProducts},
                                                {u"msiComponents", Mode::MsiComponents},
                                                {u"rootKeyValues", Mode::RootKeyValues}};

constexpr std::pair<TextView, RegistryRoot> kRoots[] = {{u"HKEY_CLASSES_ROOT", RegistryRoot::ClassesRoot},
                                                        {u"HKEY_CURRENT_USER", RegistryRoot::CurrentUser},
                                                        {u"HKEY_LOCAL_MACHINE", RegistryRoot::LocalMachine},
                                                        {u"HKEY_USERS", RegistryRoot::Users}};

template <class T, size_t kSize>
std::optional<T> Named(const std::pair<TextView, T> (&table)[kSize], TextView name) {
  for (const auto& [known, meaning] : table) {
    if (EqualsIgnoreCase(known, name)) return meaning;
  }
  return std::nullopt;
}

Text SubkeyPath(TextView path, TextView name) { return Concat(path, path.empty() ? u"" : u"\\", name); }

struct RemoteRegistry {
  const Session& session;
  RegistryKey root;

  /// A failure is logged, and reported unless it is `expected`.
  Result<RegistryKey> Open(TextView path, Code expected = kOk) const {
    Result<RegistryKey> key = root.Open(path);
    if (key) return key;
    Log(kCourse, "Unable to open Registry Key :: %ws Error :: %d", path, key.error());
    if (key.error() != expected) ReportGpoFailure(session, key.error(), kNotConnectedKey);
    return key;
  }

  void QueryKey(const Properties& request, const Text& path, Mode mode, const ArrayList& results) const {
    const Result<RegistryKey> key = Open(path, mode == Mode::MsiProducts ? win32::kFileNotFound : kOk);
    if (!key) return;
    const LogScope logged(kDetail, "Entered QueryKey Function", "Exiting QueryKey function");
    const auto subkeys = key->ListSubkeys();
    const size_t count = subkeys ? subkeys->size() : 0;
    Log(kDetail, "RegQueryInfoKey retCode -> %d cSubKeys count %d", StatusOf(subkeys), count);
    if (count == 0) return;

    Log(kDetail, "Number of subkeys: %d", count);
    for (const Result<Text>& name : *subkeys) {
      if (!name) {
        LogAndReport(session, {name.error(), u"tirn.gpo_mgmt.security.native_error.retrieving_keys"},
                     "Enumeration of keys failed with errorCode :: %d");
        continue;
      }
      const Properties row;
      row.Put(u"keyName", *name);
      if (DescribeSubkey(request, path, *name, mode, row)) results.Add(row);
    }
  }

  /// False for a subkey that the mode does not list.
  bool DescribeSubkey(const Properties& request, TextView parent, TextView name, Mode mode,
                      const Properties& row) const {
    const Text path = SubkeyPath(parent, name);
    if (mode == Mode::SubKeys || mode == Mode::SubKeysAndValues) {
      if (mode == Mode::SubKeysAndValues) QueryRegistryValues(path, row);
      row.Put(u"hasChildren", u"true");
      return true;
    }
    const LogScope logged(kDetail, "Entered CheckAndAddIfMsi function", "Exiting CheckAndAddIfMsi function");
    if (mode == Mode::MsiProducts) {
      row.Put(u"sid", request.Get(u"sid"));
      return DescribeProduct(SubkeyPath(path, u"InstallProperties"), row);
    }
    row.Put(u"displayName", name);
    return IsComponentOf(path, request.Get<Text>(u"parentId"));
  }

  bool DescribeProduct(const Text& path, const Properties& row) const {
    const Result<RegistryKey> key = Open(path, win32::kFileNotFound);
    if (!key) return false;
    const Result<RegistryValue> isMsi = key->Read(u"WindowsInstaller");
    if (!isMsi || isMsi->type != RegistryType::Dword || isMsi->AsNumber() != 1) return false;

    if (const Result<RegistryValue> name = key->Read(u"DisplayName")) {
      row.Put(u"displayName", RegistryDataText(*name));
    } else {
      Log(kCourse, "Retriving MSI ProductName failed with errorCode :: %d for subkey :: %ws", name.error(), path);
      ReportGpoFailure(session, name.error(), u"tirn.gpo_mgmt.preference.native_error.error_retriving_msi_name");
    }
    return true;
  }

  bool IsComponentOf(TextView path, TextView productId) const {
    const Result<RegistryKey> key = Open(path);
    if (!key) return false;
    const Status found = StatusOf(key->Read(productId));
    Log(kDetail, "retCode: %d for msiComponent parent check", found);
    return found.ok();
  }

  /// Puts "values" and "isInsertDefaultValue", also when the key cannot be read.
  void QueryRegistryValues(const Text& path, const Properties& target) const {
    const LogScope logged(kDetail, "Entered QueryRegistryValues Function", "Exiting QueryRegistryValues function");
    const ArrayList rows;
    target.Put(u"values", rows);
    target.Put(u"isInsertDefaultValue", u"true");
    // Not even administrators may read this one.
    const Result<RegistryKey> key = Open(path, EqualsIgnoreCase(path, u"SECURITY") ? win32::kAccessDenied : kOk);
    if (!key) return;

    const auto values = key->ListValues();
    Log(kDetail, "RegQueryInfoKey retCode -> %d. values count for key path %ws is %d", StatusOf(values), path,
        values ? values->size() : 0);
    if (!values) {
      return LogAndReport(session, {values.error(), u"tirn.gpo_mgmt.security.native_error.retrieving_values_count"},
                          "RegQueryInfoKey for key path %ws failed with errorCode :: %d", path);
    }
    for (const Result<RegistryValueName>& value : *values) {
      if (!value) {
        LogAndReport(session, {value.error(), u"tirn.gpo_mgmt.security.native_error.retrieving_values"},
                     "Enumeration of values for key path %ws failed with errorCode :: %d", path);
        continue;
      }
      if (value->name.empty()) target.Put(u"isInsertDefaultValue", u"false");
      rows.Add(GetRegistryValueData(*key, path, *value));
    }
  }

  Properties GetRegistryValueData(const RegistryKey& key, TextView path, const RegistryValueName& listed) const {
    const LogScope logged(kDetail, "Entered GetRegistryValueData fn", "Exiting GetRegistryValueData fn");
    const std::optional<TextView> typeName = RegistryTypeName(listed.type);
    const Result<RegistryValue> value = typeName ? key.Read(listed.name) : RegistryValue();
    if (!value) {
      LogAndReport(session, {value.error()}, "Error in getting value of valName %ws in keyPath %ws and code is %0x",
                   listed.name, path);
    }
    Properties row;
    row.Put(u"name", listed.name.empty() ? Text(u"(Default)") : listed.name);
    row.Put(u"type", typeName ? Text(*typeName) : ToDecimal(std::to_underlying(listed.type)));
    row.Put(u"data", value ? RegistryDataText(*value) : Text());
    return row;
  }
};

std::optional<RemoteRegistry> ConnectRemoteRegistry(const Session& session, TextView rootName, TextView server,
                                                    NumberFormat notConnected) {
  const std::optional<RegistryRoot> root = Named(kRoots, rootName);
  const Result<RegistryKey> key = root ? RegistryKey::Connect(server, *root) : Fail(win32::kInvalidParameter);
  if (!key) {
    LogAndReport(session, {key.error(), kNotConnectedKey}, notConnected);
    return std::nullopt;
  }
  Log(kDetail, "Connected to remote registry");
  return RemoteRegistry{session, *key};
}

}  // namespace

void GPOManagement::GetSubKeysAndValueDetails(const ArrayList& requests, const ArrayList& results, const Text& mode,
                                              const Text& server) const {
  const LogScope logged(kCourse, "Entered GetSubKeysAndValueDetails function",
                        "Exiting GetSubKeysAndValueDetails function");
  const Result<Impersonation> impersonation = Reported(*this, ImpersonateInOwnDomainLogged(*this), kNotConnectedKey);
  if (!impersonation) return;

  const std::optional<Mode> listing = Named(kModes, mode);
  for (const Properties& request : requests.ToVector<Properties>()) {
    const auto rootName = request.Get<Text>(u"keyName");
    const auto path = request.Get<Text>(u"path");
    Log(kDetail, "Getting data of :: %ws , rootKey :: %ws from server :: %ws", path, rootName, server);
    const std::optional<RemoteRegistry> registry =
        ConnectRemoteRegistry(*this, rootName, server, "Unable to connect to registry error code :: %d");
    if (!registry || !listing) continue;
    if (listing == Mode::RootKeyValues) {
      registry->QueryRegistryValues(path, request);
      results.Add(request);
    } else {
      registry->QueryKey(request, path, *listing, results);
    }
  }
}

std::optional<Text> GPOManagement::GetRegistryKeyValue(const Text& rootName, const Text& path, const Text& valueName,
                                                       const Text& server) const {
  const LogScope logged(kCourse, "Entered GetRegistryKeyValue function", "Exiting GetRegistryKeyValue function");
  Log(kDetail, "Getting value of :: %ws in path :: %ws from server :: %ws rootKey :: %ws", valueName, path, server,
      rootName);
  const Result<Impersonation> impersonation = Reported(*this, ImpersonateInOwnDomainLogged(*this), kNotConnectedKey);
  if (!impersonation) return std::nullopt;
  const std::optional<RemoteRegistry> registry =
      ConnectRemoteRegistry(*this, rootName, server, "Unable to connect to remote registry error code :: %d");
  if (!registry) return std::nullopt;
  const Result<RegistryKey> key = registry->Open(path);
  if (!key) return std::nullopt;

  const Result<RegistryValue> value = key->Read(valueName);
  if (value && IsTextType(value->type)) return value->AsText();
  if (!value && value.error() != win32::kFileNotFound) {
    LogAndReport(*this, {value.error()}, "Error in getting value of Name %ws in path :: %ws and code is %0x", valueName,
                 path);
  }
  return std::nullopt;
}

}  // namespace vekt
