/*
 * Copies the requested attributes of one directory row into a Properties, in two passes, so that a
 * missing attribute stops the work before the first Put.
 */
#include "core/attribute_properties.h"

#include <algorithm>

#include "core/java/log.h"

namespace vekt {

void FillAttributeProperties(const Result<Row>& object, const Names& names, const Properties& properties) {
  if (!object || !std::ranges::all_of(names, [&](const Text& name) { return object->Find(name) != nullptr; })) {
    Log(kCourse, "Failed in getting BSTR Values : %x ", StatusOf(object));
    return;
  }
  for (const Text& name : names) {
    const Attribute& attribute = *object->Find(name);
    // Relies on the order of ValueType: a type outside the run from Dn to NumericString is passed
    // over without a log line.
    if (attribute.type < ValueType::Dn || attribute.type > ValueType::NumericString) continue;
    const Texts values = object->GetTexts(name);
    if (values.size() == 1) {
      properties.Put(attribute.name, values.front());
    } else {
      properties.Put(attribute.name, ArrayList::OfTexts(values));
    }
  }
}

}  // namespace vekt
