// OLE Automation, as ADSI's WinNT provider speaks it.
#pragma once

#include "base/function_ref.h"
#include "platform/windows/win32.h"
// After <windows.h>, and in this order.
#include <objbase.h>
//
#include <activeds.h>

namespace vekt {

struct Variant : VARIANT {
  Variant() { VariantInit(this); }
  Variant(const Variant&) = delete;
  Variant& operator=(const Variant&) = delete;
  ~Variant() { VariantClear(this); }
};

/// A text property; empty when it cannot be read.
template <class Interface, class Base>
Text TextOf(Interface* object, HRESULT (STDMETHODCALLTYPE Base::*get)(BSTR*)) {
  Owned<BSTR, SysFreeString> text;
  return SUCCEEDED((object->*get)(text.Out())) ? FromWide(text.get()) : Text();
}

/// Visits the children that have the interface `id`. A failure may come after some were visited.
template <class Interface>
Status ForEachChild(IADsContainer* container, REFIID id, FunctionRef<void(Interface*)> visit) {
  ComPointer<IUnknown> collection;
  ComPointer<IEnumVARIANT> items;
  HRESULT result = container->get__NewEnum(collection.Out());
  if (SUCCEEDED(result)) result = collection->QueryInterface(IID_IEnumVARIANT, items.OutAs<void*>());
  if (FAILED(result)) return ToStatus(result);

  for (;;) {
    Variant item;
    ULONG fetched = 0;
    result = items->Next(1, &item, &fetched);
    if (FAILED(result) || fetched == 0) return ToStatus(result);
    if (V_VT(&item) != VT_DISPATCH || V_DISPATCH(&item) == nullptr) continue;
    ComPointer<Interface> child;
    if (SUCCEEDED(V_DISPATCH(&item)->QueryInterface(id, child.template OutAs<void*>()))) visit(child.get());
  }
}

}  // namespace vekt
