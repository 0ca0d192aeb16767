#include "platform/ldap.h"

#include <algorithm>
#include <climits>

#include "platform/linux/ldap_handle.h"

namespace vekt::ldap {
namespace {

berval ToBerval(const Bytes& bytes) {
  // A null pointer would mean "no value" rather than an empty one.
  return {bytes.size(), const_cast<char*>(bytes.empty() ? "" : reinterpret_cast<const char*>(bytes.data()))};
}

Bytes ToBytes(const berval& value) {
  const auto* data = reinterpret_cast<const uint8_t*>(value.bv_val);
  return {data, data + value.bv_len};
}

Text ToText(const berval& value) { return FromUtf8({value.bv_val, value.bv_len}); }

/// Items, and the null-terminated array of pointers to them that the library takes.
template <class T>
struct PointerArray {
  std::vector<T> items;
  std::vector<T*> pointers;

  T** get() {
    pointers.clear();
    for (T& item : items) pointers.push_back(&item);
    pointers.push_back(nullptr);
    return pointers.data();
  }
};

/// Borrows from `controls`.
PointerArray<LDAPControl> ToNative(const Controls& controls) {
  PointerArray<LDAPControl> array;
  for (const Control& control : controls) {
    array.items.push_back({.ldctl_oid = const_cast<char*>(control.oid.c_str()),
                           .ldctl_value = control.value.empty() ? berval{} : ToBerval(control.value),
                           .ldctl_iscritical = control.critical});
  }
  return array;
}

/// Borrows the values of the attributes that it is given.
class ModificationList {
 public:
  void Add(int operation, const Attribute& attribute) {
    Item& item = items_.emplace_back(operation, ToUtf8(attribute.name));
    for (const Bytes& value : attribute.values) item.values.items.push_back(ToBerval(value));
  }

  LDAPMod** get() {
    native_.items.clear();
    for (Item& item : items_) {
      native_.items.push_back({item.operation | LDAP_MOD_BVALUES, item.name.data(), {.modv_bvals = item.values.get()}});
    }
    return native_.get();
  }

 private:
  struct Item {
    int operation;
    std::string name;
    PointerArray<berval> values;
  };

  std::vector<Item> items_;
  PointerArray<LDAPMod> native_;
};

std::optional<Entry> ReadEntry(LDAP* handle, LDAPMessage* message) {
  BerElement* ber = nullptr;
  berval text{};
  const int started = ldap_get_dn_ber(handle, message, &ber, &text);
  const std::unique_ptr<BerElement, decltype([](BerElement* cursor) { ber_free(cursor, 0); })> cursor(ber);
  if (started != LDAP_SUCCESS) return std::nullopt;

  Entry entry{.dn = ToText(text)};
  for (;;) {
    berval* values = nullptr;
    if (ldap_get_attribute_ber(handle, message, ber, &text, &values) != LDAP_SUCCESS) return std::nullopt;
    const std::unique_ptr<void, decltype(&ber_memfree)> owner(values, ber_memfree);
    if (text.bv_val == nullptr) return entry;
    Attribute& attribute = entry.attributes.emplace_back(ToText(text));
    for (; values != nullptr && values->bv_val != nullptr; ++values) attribute.values.push_back(ToBytes(*values));
  }
}

void ReadResult(LDAP* handle, LDAPMessage* message, SearchReply& reply) {
  int result = LDAP_SUCCESS;
  LDAPControl** controls = nullptr;
  const int parsed = ldap_parse_result(handle, message, &result, nullptr, nullptr, nullptr, &controls, 0);
  const std::unique_ptr<LDAPControl*, decltype(&ldap_controls_free)> owner(controls, ldap_controls_free);
  reply.outcome = OutcomeOf(handle, parsed != LDAP_SUCCESS ? parsed : result);
  for (; controls != nullptr && *controls != nullptr; ++controls) {
    const LDAPControl& control = **controls;
    reply.controls.push_back({control.ldctl_oid, ToBytes(control.ldctl_value), control.ldctl_iscritical != 0});
  }
}

}  // namespace

struct Connection::State {
  Handle handle;
  Protection protection;
  /// The library forgets a connection that it lost, and would open an anonymous one for the next request.
  bool lost = false;

  template <class Call>
  Outcome Run(Call call) {
    if (lost) return {kServerDown};
    Outcome outcome = OutcomeOf(handle.get(), call(handle.get()));
    lost = outcome.result == kServerDown;
    return outcome;
  }
};

std::expected<Connection, Outcome> Connection::Open(const Endpoint& endpoint, const Credentials& credentials) {
  std::expected<Handle, Outcome> handle = Connect(endpoint);
  if (!handle) return std::unexpected(handle.error());
  const std::expected<Protection, Outcome> protection = Bind(handle->get(), endpoint.protection, credentials);
  if (!protection) return std::unexpected(protection.error());
  SetTimeLimit(handle->get(), kReplyLimitSeconds);
  return Connection(std::make_unique<State>(std::move(*handle), *protection));
}

Connection::Connection(std::unique_ptr<State> state) : state_(std::move(state)) {}
Connection::Connection(Connection&&) noexcept = default;
Connection& Connection::operator=(Connection&&) noexcept = default;
Connection::~Connection() = default;

Protection Connection::protection() const { return state_->protection; }

std::expected<Connection::RequestId, Outcome> Connection::StartSearch(const SearchRequest& request) {
  std::vector<std::string> names;
  std::vector<char*> namePointers;
  names.reserve(request.attributes.size());
  namePointers.reserve(request.attributes.size() + 1);
  for (const Text& name : request.attributes) names.push_back(ToUtf8(name));
  for (std::string& name : names) namePointers.push_back(name.data());
  namePointers.push_back(nullptr);

  RequestId id = 0;
  Outcome outcome = state_->Run([&](LDAP* handle) {
    return ldap_search_ext(handle, ToUtf8(request.base).c_str(), static_cast<int>(request.scope),
                           ToUtf8(request.filter).c_str(), namePointers.data(), 0, ToNative(request.controls).get(),
                           nullptr, nullptr, static_cast<int>(std::min<uint32_t>(request.sizeLimit, INT_MAX)), &id);
  });
  if (!outcome.ok()) return std::unexpected(std::move(outcome));
  return id;
}

SearchReply Connection::AwaitSearch(RequestId request, int limitSeconds) {
  LDAP* handle = state_->handle.get();
  SearchReply reply;
  for (;;) {
    // Replies that arrived before the connection was lost are still queued.
    timeval limit{.tv_sec = state_->lost ? 0 : limitSeconds};
    LDAPMessage* raw = nullptr;
    const int type = ldap_result(handle, request, LDAP_MSG_ONE, &limit, &raw);
    const Message message(raw);

    if (type == LDAP_RES_SEARCH_RESULT) {
      ReadResult(handle, raw, reply);
      return reply;
    }
    if (type == LDAP_RES_SEARCH_ENTRY) {
      std::optional<Entry> entry = ReadEntry(handle, raw);
      if (entry) reply.entries.push_back(std::move(*entry));
      if (!entry) reply.outcome = {kDecodingError};
    } else if (type <= 0) {
      state_->lost = state_->lost || type < 0;
      reply.outcome = {state_->lost ? kServerDown : kTimeout};
    }
    if (!reply.outcome.ok()) {
      Abandon(request);
      return reply;
    }
  }
}

void Connection::Abandon(RequestId request) noexcept {
  if (state_->lost) return;
  state_->lost = ldap_abandon_ext(state_->handle.get(), request, nullptr, nullptr) == LDAP_SERVER_DOWN;
}

Outcome Connection::Add(const Entry& entry, const Controls& controls) {
  ModificationList list;
  for (const Attribute& attribute : entry.attributes) list.Add(LDAP_MOD_ADD, attribute);
  return state_->Run([&](LDAP* handle) {
    return ldap_add_ext_s(handle, ToUtf8(entry.dn).c_str(), list.get(), ToNative(controls).get(), nullptr);
  });
}

Outcome Connection::Modify(const Text& dn, const std::vector<Modification>& modifications, const Controls& controls) {
  ModificationList list;
  for (const auto& [operation, attribute] : modifications) list.Add(static_cast<int>(operation), attribute);
  return state_->Run([&](LDAP* handle) {
    return ldap_modify_ext_s(handle, ToUtf8(dn).c_str(), list.get(), ToNative(controls).get(), nullptr);
  });
}

Outcome Connection::Rename(const Text& dn, const Text& newRdn, const Text& newParent, const Controls& controls) {
  return state_->Run([&](LDAP* handle) {
    return ldap_rename_s(handle, ToUtf8(dn).c_str(), ToUtf8(newRdn).c_str(),
                         newParent.empty() ? nullptr : ToUtf8(newParent).c_str(), /*deleteoldrdn=*/1,
                         ToNative(controls).get(), nullptr);
  });
}

Outcome Connection::Delete(const Text& dn, const Controls& controls) {
  return state_->Run(
      [&](LDAP* handle) { return ldap_delete_ext_s(handle, ToUtf8(dn).c_str(), ToNative(controls).get(), nullptr); });
}

}  // namespace vekt::ldap
