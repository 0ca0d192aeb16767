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

JavaObject JavaObject::AsArgument(int argument) const {
  JavaObject object = *this;
  object.place_ = std::make_shared<const ArgumentPlace>(ArgumentPlace{.argument = argument});
  return object;
}

JavaObject JavaObject::PlaceBelow(JavaObject value, TextView step, bool isKey) const {
  if (place_) {
    value.place_ = std::make_shared<const ArgumentPlace>(
        ArgumentPlace{.argument = place_->argument, .path = place_->path + Text(step), .isKey = isKey});
  }
  return value;
}

JavaObject JavaObject::PlaceUnder(JavaObject value, TextView step, const JavaObject& key) const {
  value = PlaceBelow(std::move(value), step, true);
  if (value.place_ && key.place_) {
    ArgumentPlace place = *value.place_;
    place.namedBy = key.place_;
    value.place_ = std::make_shared<const ArgumentPlace>(std::move(place));
  }
  return value;
}

void JavaObject::Refuse(TextView expectedClass) const {
  if (reference_ == nullptr) RefuseAs(place_ && place_->isKey ? u"is missing" : u"is null");
  const bool vowel = !expectedClass.empty() && TextView(u"AEIOU").find(expectedClass[0]) != TextView::npos;
  RefuseAs(Text(vowel ? u"is not an " : u"is not a ") + Text(expectedClass));
}

void JavaObject::RefuseAs(TextView problem) const {
  throw BadArgument(place_ ? *place_ : ArgumentPlace(), Text(problem));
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
