#include "search/tree_browser.h"

#include "base/dn.h"
#include "core/row_loop.h"
#include "core/values.h"
#include "platform/directory/children.h"

namespace vekt {
namespace {

constexpr NumberFormat kFailureLine = "Failed with the following HRESULT: %x\n";

Names NodeAttributes() { return {u"distinguishedName", u"name", u"objectClass", u"objectGUID"}; }

DirectoryObject NodeOf(const Row& object) {
  DirectoryObject node;
  if (object.attributes.empty()) Log(kCourse, "Error occurred in fillObject... Error code : %x", kOk);
  if (const std::optional<Text> dn = object.GetText(u"distinguishedName")) node.SetRelativeName(*dn);
  if (const std::optional<Text> name = object.GetText(u"name")) node.SetName(*name);
  if (const Text objectClass = object.MostSpecificClass(); !objectClass.empty()) node.SetObjectClass(objectClass);
  if (const std::optional<Guid> guid = object.GetGuid()) node.SetGuid(guid->ToString());
  return node;
}

/// Java finds a root again by the text that it gave, so that is its GUID, and of a DN root also its name.
Result<DirectoryObject> RootNode(const Row& object, const Text& root, bool rootIsGuid) {
  const std::optional<Text> dn = rootIsGuid ? object.GetText(u"distinguishedName") : root;
  if (!dn) return Fail(hresult::kPropertyNotFound);
  DirectoryObject node;
  if (const std::optional<Text> name = rootIsGuid ? object.GetText(u"name") : root) node.SetName(*name);
  node.SetRelativeName(*dn);
  node.SetGuid(root);
  node.SetIsLeaf(false);
  return node;
}

}  // namespace

std::optional<DirectoryObject> ADTreeBrowser::GetChildObjects(const Text& root, bool rootIsGuid,
                                                              const std::optional<Texts>& classes, bool skipLeafTest) {
  const Text path = PathOf(rootIsGuid ? GuidName(WithoutBraces(root)) : root);
  Log(kCourse, "Fetching the child for the root Path is : %ws\n", path);
  const Result<DirectoryEntry> container = Open(path, NodeAttributes());
  Result<DirectoryObject> node =
      container ? RootNode(container->attributes(), root, rootIsGuid) : Fail(container.error());
  if (node) node->SetChildObjects(ReadChildren(*container, classes.value_or(Texts()), skipLeafTest));
  Log(kCourse, "Completed the child for the root Path is : %ws\n", path);

  if (node) return *std::move(node);
  Log(kCourse, kFailureLine, node.error());
  return std::nullopt;
}

Properties ADTreeBrowser::ReadChildren(const DirectoryEntry& container, const Texts& classes, bool skipLeafTest) {
  Properties children;
  ForEachRow(FindChildren(container, NodeAttributes(), classes), [&](const Row& child) {
    const DirectoryObject node = ChildNode(container, child, skipLeafTest);
    // A child that may be listed but not read has no ID, and Properties takes no null key.
    children.Put(node.GetID().value_or(child.dn), node);
  }).LogIfBrokenOff(kFailureLine);
  return children;
}

DirectoryObject ADTreeBrowser::ChildNode(const DirectoryEntry& container, const Row& child, bool skipLeafTest) {
  DirectoryObject node = NodeOf(child);
  const Text objectClass = child.MostSpecificClass();
  Log(kDetail, "Schema class : %ws", Concat(details().ldapDCPath, u"schema/", objectClass));

  const Result<bool>& isContainer = IsContainer(container, objectClass);
  if (isContainer) {
    node.SetIsContainer(*isContainer);
  } else {
    Log(kCourse, "Error in binding with Schema class... Error code : %x", isContainer.error());
  }
  node.SetIsLeaf(isContainer.has_value() && !skipLeafTest && !(*isContainer && MayHaveChildren(child.dn)));
  return node;
}

const Result<bool>& ADTreeBrowser::IsContainer(const DirectoryEntry& server, const Text& objectClass) {
  const auto known = containerClasses_.find(objectClass);
  if (known != containerClasses_.end()) return known->second;
  return containerClasses_.emplace(objectClass, IsContainerClass(server, objectClass)).first->second;
}

/// In doubt it has, so that the user can still try to expand the node.
bool ADTreeBrowser::MayHaveChildren(const Text& dn) const {
  const Result<DirectoryEntry> child =
      directory().Open(PathOf(dn), details().credentials, details().dwReserved | kFastBind);
  if (!child) {
    Log(kCourse, "Error occurred in parseADObject,Error code : %x", child.error());
    return true;
  }
  Log(kDetail, "Checking For Child object");
  const Result<bool> hasChildren = HasChildren(*child);
  if (!hasChildren) Log(kCourse, "Error in checkForChildObject and the error code is : %x \n", hasChildren.error());
  return hasChildren.value_or(true);
}

JavaObject ADTreeBrowser::PoliciesNode(const Text& domainDn) const {
  const Text path = PathOf(u"CN=Policies,CN=System," + domainDn);
  const Result<DirectoryEntry> policies = Open(path, NodeAttributes());
  if (!policies) {
    Log(kCourse, "Error in binding to policies container with string %ws and code is %0x", path, policies.error());
    return {};
  }
  DirectoryObject node = NodeOf(policies->attributes());
  node.SetIsContainer(true);
  node.SetIsLeaf(true);
  node.SetName(u"Group Policy Objects");
  return node;
}

std::optional<ArrayList> ADTreeBrowser::GetObjectsGPM(const Text& domainDn) {
  const LogScope logged(kDetail, "Entered GetObjectsGPM function\n", "About to return from GetObjectsGPM function\n");
  const JavaObject policies = PoliciesNode(domainDn);
  const std::optional<DirectoryObject> domain =
      GetChildObjects(domainDn, /*rootIsGuid=*/false, std::nullopt, /*skipLeafTest=*/false);
  ArrayList nodes = ArrayList::Of(domain ? JavaObject(*domain) : JavaObject());
  nodes.Add(policies);
  return nodes;
}

}  // namespace vekt
