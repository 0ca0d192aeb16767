#include "core/java/directory_object.h"

#include "core/java/call.h"

namespace vekt {
namespace {

const auto& kNode = java::classIDs.directoryObject;

}  // namespace

DirectoryObject::DirectoryObject() : JavaObject(java::New(kNode.construct)) {}

void DirectoryObject::SetGuid(TextView guid) const { java::Call<void>(*this, kNode.setGuid, String(guid)); }

void DirectoryObject::SetRelativeName(TextView dn) const { java::Call<void>(*this, kNode.setRelativeName, String(dn)); }

void DirectoryObject::SetObjectClass(TextView objectClass) const {
  java::Call<void>(*this, kNode.setObjectClass, String(objectClass));
}

void DirectoryObject::SetName(TextView name) const { java::Call<void>(*this, kNode.setName, String(name)); }

void DirectoryObject::SetIsLeaf(bool isLeaf) const { java::Call<void>(*this, kNode.setIsLeaf, isLeaf); }

void DirectoryObject::SetIsContainer(bool isContainer) const {
  java::Call<void>(*this, kNode.setIsContainer, isContainer);
}

void DirectoryObject::SetChildObjects(const Properties& children) const {
  java::Call<void>(*this, kNode.setChildObjects, children);
}

std::optional<Text> DirectoryObject::GetID() const {
  return java::Call<JavaObject>(*this, kNode.getID).As<std::optional<Text>>();
}

}  // namespace vekt
