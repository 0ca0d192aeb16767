#include "core/java/object.h"

#include "core/java/call.h"
#include "core/java/collections.h"

namespace vekt {

using java::classIDs;

JavaObject::~JavaObject() {
  if (reference_ != nullptr) java::DeleteLocalReference(reference_);
}

JavaObject JavaObject::Adopt(jobject local) noexcept {
  JavaObject object;
  object.reference_ = local;
  return object;
}

JavaObject JavaObject::Share(jobject reference) {
  return Adopt(reference == nullptr ? nullptr : java::Env().NewLocalRef(reference));
}

JavaObject JavaObject::String(TextView text) {
  const auto* characters = reinterpret_cast<const jchar*>(text.empty() ? u"" : text.data());
  JavaObject string = Adopt(java::Env().NewString(characters, static_cast<jsize>(text.size())));
  if (!string) java::ThrowIfPending();
  return string;
}

JavaObject JavaObject::Integer(int32_t number) { return java::New(classIDs.integer.construct, jint{number}); }
JavaObject JavaObject::Long(int64_t number) { return java::New(classIDs.longInteger.construct, jlong{number}); }
JavaObject JavaObject::Double(double number) { return java::New(classIDs.real.construct, number); }

template <>
bool JavaObject::Is<Text>() const {
  return java::IsInstance(*this, classIDs.string);
}

template <>
Text JavaObject::Unchecked<Text>() const {
  auto* string = static_cast<jstring>(reference_);
  const jsize length = java::Env().GetStringLength(string);
  Text text(static_cast<size_t>(length), u'\0');
  java::Env().GetStringRegion(string, 0, length, reinterpret_cast<jchar*>(text.data()));
  return text;
}

template <>
bool JavaObject::Is<Texts>() const {
  return Is<ArrayList>();
}

template <>
Texts JavaObject::Unchecked<Texts>() const {
  return Unchecked<ArrayList>().ToVector<Text>();
}

template <>
bool JavaObject::Is<Bytes>() const {
  return java::IsInstance(*this, classIDs.byteArray);
}

template <>
Bytes JavaObject::Unchecked<Bytes>() const {
  auto* array = static_cast<jbyteArray>(reference_);
  const jsize length = java::Env().GetArrayLength(array);
  Bytes bytes(static_cast<size_t>(length));
  java::Env().GetByteArrayRegion(array, 0, length, reinterpret_cast<jbyte*>(bytes.data()));
  return bytes;
}

template <>
bool JavaObject::Is<int32_t>() const {
  return java::IsInstance(*this, classIDs.integer.type);
}

template <>
int32_t JavaObject::Unchecked<int32_t>() const {
  return java::Call<jint>(*this, classIDs.integer.intValue);
}

template <>
bool JavaObject::Is<int64_t>() const {
  return java::IsInstance(*this, classIDs.longInteger.type);
}

template <>
int64_t JavaObject::Unchecked<int64_t>() const {
  return java::Call<jlong>(*this, classIDs.longInteger.longValue);
}

template <>
bool JavaObject::Is<uint8_t>() const {
  return java::IsInstance(*this, classIDs.byte.type);
}

template <>
uint8_t JavaObject::Unchecked<uint8_t>() const {
  return static_cast<uint8_t>(java::Call<jbyte>(*this, classIDs.byte.byteValue));
}

template <>
bool JavaObject::Is<bool>() const {
  return java::IsInstance(*this, classIDs.boolean.type);
}

template <>
bool JavaObject::Unchecked<bool>() const {
  return java::Call<bool>(*this, classIDs.boolean.booleanValue);
}

}  // namespace vekt
