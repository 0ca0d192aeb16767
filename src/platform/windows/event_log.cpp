#include "platform/event_log.h"

#include "platform/windows/win32.h"

#include <winevt.h>

namespace vekt::event_log {
namespace {

using Handle = Owned<EVT_HANDLE, EvtClose>;

Value ToValue(const EVT_VARIANT& value) {
  switch (value.Type) {
    case EvtVarTypeString:
      return FromWide(value.StringVal);
    case EvtVarTypeString | EVT_VARIANT_TYPE_ARRAY: {
      Texts texts;
      for (const wchar_t* text : std::span(value.StringArr, value.Count)) texts.push_back(FromWide(text));
      return texts;
    }
    case EvtVarTypeInt16:
      return value.Int16Val;
    case EvtVarTypeUInt16:
      return value.UInt16Val;
    default:
      return {};
  }
}

Event Render(const Handle& context, const Handle& event) {
  std::vector<BYTE> buffer;
  DWORD needed = 0;
  DWORD count = 0;
  while (!EvtRender(context.get(), event.get(), EvtRenderEventValues, static_cast<DWORD>(buffer.size()), buffer.data(),
                    &needed, &count)) {
    if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || needed <= buffer.size()) return Fail(LastError());
    buffer.resize(needed);
  }
  std::vector<Value> values;
  for (const EVT_VARIANT& value : std::span(reinterpret_cast<const EVT_VARIANT*>(buffer.data()), count)) {
    values.push_back(ToValue(value));
  }
  return values;
}

}  // namespace

struct Reader::State {
  Handle session;
  Handle results;
  Handle context;
};

Result<Reader> Reader::Connect(const Text& host, const DomainAccount& account) {
  auto state = std::make_unique<State>();
  EVT_RPC_LOGIN login{.Server = Wide(host),
                      .User = Wide(account.user),
                      .Domain = Wide(account.domain),
                      .Password = Wide(account.password),
                      .Flags = EvtRpcLoginAuthDefault};
  state->session.Reset(EvtOpenSession(EvtRpcLogin, &login, 0, 0));
  if (!state->session) return Fail(LastError());
  return Reader(std::move(state));
}

Reader::Reader(std::unique_ptr<State> state) : state_(std::move(state)) {}
Reader::Reader(Reader&&) noexcept = default;
Reader& Reader::operator=(Reader&&) noexcept = default;
Reader::~Reader() = default;

Status Reader::Query(const Text& channel, const Text& xpath) {
  state_->results.Reset(
      EvtQuery(state_->session.get(), Wide(channel), Wide(xpath), EvtQueryChannelPath | EvtQueryForwardDirection));
  return state_->results ? Status() : LastError();
}

Status Reader::Select(const Texts& valuePaths) {
  std::vector<const wchar_t*> paths;
  paths.reserve(valuePaths.size());
  for (const Text& path : valuePaths) paths.push_back(Wide(path));
  state_->context.Reset(EvtCreateRenderContext(static_cast<DWORD>(paths.size()), paths.data(), EvtRenderContextValues));
  return state_->context ? Status() : LastError();
}

Result<std::vector<Event>> Reader::Next(uint32_t limit) {
  std::vector<EVT_HANDLE> found(limit);
  DWORD count = 0;
  if (!EvtNext(state_->results.get(), limit, found.data(), INFINITE, 0, &count)) return Fail(LastError());
  const std::vector<Handle> handles(found.begin(), found.begin() + count);

  std::vector<Event> events;
  events.reserve(count);
  for (const Handle& handle : handles) events.push_back(state_->context ? Render(state_->context, handle) : Event());
  return events;
}

}  // namespace vekt::event_log
