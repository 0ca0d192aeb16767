#include "core/java/listener.h"

#include "core/java/call.h"

namespace vekt {
namespace {

const auto& kListener = java::classIDs.listener;

}  // namespace

bool Listener::IsClassOf(const JavaObject& object) { return java::IsInstance(object, kListener.type); }

bool Listener::IsCompleted() const {
  completed_ = completed_ || java::Call<bool>(*this, kListener.isCompleted);
  return completed_;
}

void Listener::AddRow(const Properties& row) const {
  if (!completed_) java::Call<void>(*this, kListener.addRow, row);
}

bool Listener::IsExcludeChildOU() const { return java::Call<bool>(*this, kListener.isExcludeChildOU); }

bool Listener::IsReturnData() const { return java::Call<bool>(*this, kListener.isReturnData); }

bool Listener::IsDuplicateResultRow(const Properties& row) const {
  return java::Call<bool>(*this, kListener.isDuplicateResultRow, row);
}

}  // namespace vekt
