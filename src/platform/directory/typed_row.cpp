#include "platform/directory/typed_row.h"

#include "platform/directory/attribute_names.h"

namespace vekt::directory {

Row ToTypedRow(ldap::Entry entry, const Schema& schema) {
  Row row{.dn = std::move(entry.dn)};
  row.attributes.reserve(entry.attributes.size());
  for (ldap::Attribute& received : entry.attributes) {
    // Beside "member;range=0-1499" Windows sends a "member" without values.
    if (received.values.empty()) continue;

    Attribute& attribute = row.attributes.emplace_back();
    attribute.rangeContinuesAt = TakeRangeOption(received.name);
    attribute.name = std::move(received.name);
    attribute.type = row.dn.empty() ? RootDseTypeOf(attribute.name)
                                    : schema.TypeOf(attribute.name).value_or(ValueType::ProviderSpecific);
    attribute.values.reserve(received.values.size());
    for (Bytes& value : received.values) attribute.values.emplace_back(std::move(value));
  }
  return row;
}

}  // namespace vekt::directory
